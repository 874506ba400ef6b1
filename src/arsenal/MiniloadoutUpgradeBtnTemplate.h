/*
 * Declares a level button that keeps what the level has reached apart from how the button is
 * drawn. Setting the upgrade status can change the button state, but not the reverse. Its owner
 * assigns the row, the level data and the UI manager, then calls Initialize.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/UpgradeContainer.h"
#include "arsenal/UpgradeState.h"
#include "core/shared/BtnStateRelatedProp.h"
#include "core/shared/UpgradeBtnState.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MiniloadoutWeaponUpgrade;
class UIManager;

/// One level button of a row of the loadout's upgrade panel: shows whether its level is installed, pending
/// with its countdown, on offer, or held back, and feeds the purchase panel when pressed.
class MiniloadoutUpgradeBtnTemplate : public engine::Behaviour {
public:
    engine::Ref<engine::TweenAnimation> m_btnCTA;
    engine::Ref<UIManager> m_uiManagerRef;
    engine::Ref<engine::Image> m_upgradeCompleteCheckMark;
    std::vector<BtnStateRelatedProp> m_btnStates;
    engine::Ref<engine::Text> m_upgradeTimer, m_upgradeAmount;
    engine::Ref<engine::Image> m_btnUpgradeBG, m_upgradeIcon;
    engine::Ref<engine::GameObject> m_upgradeSelectedLineBG;
    // Leads to the property, the panel and, through the panel, the owned loadout. It may be null,
    // and the methods test it before use.
    engine::Ref<MiniloadoutWeaponUpgrade> m_row;
    std::shared_ptr<UpgradeContainer> m_upgradeData;
    // Empty means no countdown; Update uses it to look up the remaining seconds.
    std::string m_RegtimerKey;

    UpgradeBtnState CurrentUpgradeBtnState() const { return m_currentUpgradeBtnState; }
    void SetCurrentUpgradeBtnState(UpgradeBtnState state);
    UpgradeState CurrentUpgradeStatus() const { return m_currentUpgradeStatus; }
    void SetCurrentUpgradeStatus(UpgradeState status);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize();
    void CheckToUnlockUpgrades();
    void OnUpgradeBtnClick();
    void TimerActivatedDeactivated(const std::string& levelKey, const std::string& registrationKey);
    void WeaponUpgradeCompleted(const std::vector<std::string>& keys);
    void OnUpgradeCompleted(const std::string& levelKey);
    void CheckAndUnlockNextUpgrades();

private:
    // Returns null when m_btnStates has no entry for the state.
    const BtnStateRelatedProp* Look(UpgradeBtnState state) const;
    // Change this and the status below through their setters, which also update the widgets; a
    // direct write would leave the display behind.
    UpgradeBtnState m_currentUpgradeBtnState = UpgradeBtnState::Deselected;
    UpgradeState m_currentUpgradeStatus = UpgradeState::None;
};
