/*
 * Declares a row whose look rests on several pieces of state that change separately: the upgrade
 * status, the button state, the selection and the highlight. The status decides whether the row
 * button can be pressed, the button state picks its sprite, and the selection sets the icon and
 * colours. Change them through their methods, since writing a field directly leaves the widgets
 * showing the old value.
 */
#pragma once
#include <memory>
#include <vector>

#include "arsenal/UpgradeState.h"
#include "arsenal/WeaponUpgradeButtonState.h"
#include "arsenal/WeaponUpgrades.h"
#include "core/shared/UpgradeBtnState.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MiniloadoutUpgradeBtnTemplate;
class MiniloadoutWeaponUpgradeController;

/// One row of the loadout's upgrade panel: one upgradable property with a button per level of its ladder.
class MiniloadoutWeaponUpgrade : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_upgradeBtn;
    engine::Ref<engine::Image> m_weaponUpgradeBtnImage;
    // Lookup table from button state to sprite, searched from the front by SetRowButtonState.
    std::vector<WeaponUpgradeButtonState> m_weaponUpgradeStates;
    engine::Ref<engine::TweenAnimation> m_whiteCTAForUpgradeBtn;
    engine::Ref<engine::Image> m_whiteCTAImage;
    // Pool of level button objects. It only grows; buttons beyond the current ladder are
    // deactivated and kept for a later weapon.
    std::vector<engine::Ref<engine::GameObject>> m_allUpgradeData;
    bool m_upgradeIsSelected = false;
    engine::Ref<engine::Image> m_upgradeBG;
    engine::Color m_normalUpgradeBGColor = engine::Color::white(),
                  m_normalUpgradeTextColor = engine::Color::white();
    engine::Color m_selectedUpgradeBGColor = engine::Color::yellow(),
                  m_selectedUpgradeTextColor = engine::Color::black();
    engine::Ref<engine::GameObject> m_selectedUpgradeImageIcon;
    engine::Ref<engine::Text> m_upgradeName;
    engine::Ref<engine::GameObject> m_upgradeBtnParentPanel;
    engine::Ref<engine::GameObject> m_upgradeBtnTemplate;
    std::shared_ptr<WeaponUpgrades> m_weaponUpgrade;
    // Set by the controller before the ladder. Without it SetUpgradeBtnState returns early and the
    // buttons get no UI manager.
    engine::Ref<MiniloadoutWeaponUpgradeController> m_panel;
    UpgradeBtnState m_weaoponUpgradeBtnState = UpgradeBtnState::Deselected;
    UpgradeState m_currentUpgradeStatus = UpgradeState::Available;
    // Buttons of the current ladder only, in level order, unlike the pool above, which may hold
    // more.
    std::vector<engine::Ref<MiniloadoutUpgradeBtnTemplate>> m_refBtnTemplates;

    const std::shared_ptr<WeaponUpgrades>& WeaponUpgradeData() const { return m_weaponUpgrade; }
    /// Sets the ladder and rebuilds the row.
    void SetWeaponUpgradeData(std::shared_ptr<WeaponUpgrades> ladder);

    void OnEnable() override;
    void OnDisable() override;

    void OnWeaponUpgradeDataSet();
    void InitializeRow();
    void SetUpgradeBtnState();
    void CurentUpgradeStatusModified();
    void Highlight(bool on);
    void SelectionLook(bool selected);
    void SetRowButtonState(UpgradeBtnState state);
    void OnUpgradeBtnClicked();
    eUprgradableProps Property() const;

private:
    // Lets Highlight(false) be called repeatedly without rewinding an animation that is not
    // showing.
    bool m_highlighted = false;
};
