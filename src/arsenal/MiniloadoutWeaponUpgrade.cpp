/*
 * Runs one row of the upgrade panel. The controller hands it a ladder of levels; the row fills a
 * pool of level buttons from that ladder, then compares the loadout's key for its property with
 * the level at the panel's gate to choose between Available and NotAvailable. That status drives
 * the row button and its sprite, and messages subscribed while the row is enabled refresh the
 * look. A press forwards the click to the first level button that can act and marks the row
 * selected. The panel link must be set before the ladder, because the buttons and the status both
 * read through it.
 */
#include "arsenal/MiniloadoutWeaponUpgrade.h"

#include "arsenal/MiniloadoutUpgradeBtnTemplate.h"
#include "arsenal/MiniloadoutWeaponUpgradeController.h"
#include "arsenal/WeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/WeaponLoadout.h"
#include "menu/services/UIManager.h"

// The panel link, the ladder, the two button lists and the state fields are not registered here;
// the controller and this class fill them at run time.
ENGINE_COMPONENT(MiniloadoutWeaponUpgrade) {
    using R = MiniloadoutWeaponUpgrade;
    type.Field("m_upgradeBtn", &R::m_upgradeBtn);
    type.Field("m_weaponUpgradeBtnImage", &R::m_weaponUpgradeBtnImage);
    type.Field("m_weaponUpgradeStates", &R::m_weaponUpgradeStates);
    type.Field("m_whiteCTAForUpgradeBtn", &R::m_whiteCTAForUpgradeBtn);
    type.Field("m_whiteCTAImage", &R::m_whiteCTAImage);
    type.Field("m_upgradeBG", &R::m_upgradeBG);
    type.Field("m_normalUpgradeBGColor", &R::m_normalUpgradeBGColor);
    type.Field("m_normalUpgradeTextColor", &R::m_normalUpgradeTextColor);
    type.Field("m_selectedUpgradeBGColor", &R::m_selectedUpgradeBGColor);
    type.Field("m_selectedUpgradeTextColor", &R::m_selectedUpgradeTextColor);
    type.Field("m_selectedUpgradeImageIcon", &R::m_selectedUpgradeImageIcon);
    type.Field("m_upgradeName", &R::m_upgradeName);
    type.Field("m_upgradeBtnParentPanel", &R::m_upgradeBtnParentPanel);
    type.Field("m_upgradeBtnTemplate", &R::m_upgradeBtnTemplate);
    type.Method("OnUpgradeBtnClicked", &R::OnUpgradeBtnClicked);
}

namespace {
using MM = MessageManagerScript;
}

eUprgradableProps MiniloadoutWeaponUpgrade::Property() const {
    // None stands for a row with no ladder yet, or a ladder with no type, so callers need no check
    // of their own.
    return m_weaponUpgrade && m_weaponUpgrade->m_myType ? *m_weaponUpgrade->m_myType
                                                        : eUprgradableProps::None;
}

void MiniloadoutWeaponUpgrade::OnEnable() {
    // Each subscription is known by this object and a number, and OnDisable repeats the same four
    // pairs. A handler added here without its counterpart there would keep a captured this after
    // the row is gone.
    MM::RefreshToUnlockUpgrades.Subscribe(this, 1, [this] { SetUpgradeBtnState(); });
    MM::ActivateUpgradeTweenAnimation.Subscribe(this, 2, [this](bool on) { Highlight(on); });
    MM::RefreshTweenUpgradeAnimation.Subscribe(this, 3, [this](bool on) { Highlight(on); });
    MM::RefreshAllUpgradeButtons.Subscribe(this, 4, [this](eUprgradableProps) {
        // The property sent is ignored, so the row resets whichever one it was. The two tests are
        // separate because SetUpgradeBtnState can bring the button back to Deselected while the
        // name and background still show the selected colours; only SelectionLook restores those.
        if (m_weaoponUpgradeBtnState == UpgradeBtnState::Selected)
            SetRowButtonState(UpgradeBtnState::Deselected);
        if (m_upgradeIsSelected) SelectionLook(false);
    });
}

void MiniloadoutWeaponUpgrade::OnDisable() {
    MM::RefreshToUnlockUpgrades.Unsubscribe(this, 1);
    MM::ActivateUpgradeTweenAnimation.Unsubscribe(this, 2);
    MM::RefreshTweenUpgradeAnimation.Unsubscribe(this, 3);
    MM::RefreshAllUpgradeButtons.Unsubscribe(this, 4);
}

void MiniloadoutWeaponUpgrade::SetWeaponUpgradeData(std::shared_ptr<WeaponUpgrades> ladder) {
    m_weaponUpgrade = std::move(ladder);
    OnWeaponUpgradeDataSet();
}

void MiniloadoutWeaponUpgrade::OnWeaponUpgradeDataSet() {
    if (m_upgradeName) m_upgradeName->SetText(UIManager::GetUpgradeName(Property()).value_or(""));
    // Rebuilt in ladder order, because the controller indexes this list by gate level to place its
    // divider.
    m_refBtnTemplates.clear();
    const std::size_t levels = m_weaponUpgrade ? m_weaponUpgrade->m_upgradeData.size() : 0;
    for (std::size_t j = 0; j < levels; ++j) {
        const auto& level = m_weaponUpgrade->m_upgradeData[j];
        // Buttons are pooled across weapons: with 3 made earlier and a ladder of 5, levels 0 to 2
        // reuse theirs and levels 3 and 4 get new ones. Without a template or parent the loop
        // ends, and only levels that already have a button are shown.
        if (m_allUpgradeData.size() <= j) {
            if (!m_upgradeBtnTemplate || !m_upgradeBtnParentPanel) break;
            auto* made =
                engine::Instantiate(m_upgradeBtnTemplate.get(), m_upgradeBtnParentPanel->transform());
            made->transform()->SetLocalScale({1, 1, 1});
            made->SetName(level ? level->m_key : "");
            m_allUpgradeData.push_back(made);
        }
        auto* go = m_allUpgradeData[j].get();
        if (!go) continue;
        go->SetActive(true);
        auto* button = go->GetComponent<MiniloadoutUpgradeBtnTemplate>();
        if (!button) continue;
        // A pooled button still holds the level of the weapon shown before, so these fields are
        // replaced before Initialize runs.
        button->m_row = this;
        button->m_upgradeData = level;
        button->m_uiManagerRef = m_panel ? m_panel->m_uiManagerRef : nullptr;
        button->Initialize();
        m_refBtnTemplates.push_back(button);
    }
    // Buttons left from a longer ladder of an earlier weapon offer nothing of this one.
    for (std::size_t j = levels; j < m_allUpgradeData.size(); ++j)
        if (m_allUpgradeData[j]) m_allUpgradeData[j]->SetActive(false);
}

void MiniloadoutWeaponUpgrade::InitializeRow() {
    // The status comes first because the highlight depends on it. CurentUpgradeStatusModified only
    // ever turns the highlight off, so an available row is lit here.
    SetUpgradeBtnState();
    if (m_currentUpgradeStatus != UpgradeState::NotAvailable) Highlight(true);
}

void MiniloadoutWeaponUpgrade::SetUpgradeBtnState() {
    if (!m_panel || !m_panel->m_weaponLoadout || !m_weaponUpgrade) return;
    const int g = m_panel->GateLevel();
    std::shared_ptr<UpgradeContainer> gateLevel;
    // Levels are matched by their own Index(), not by their position in the ladder, and null
    // entries are skipped.
    for (const auto& level : m_weaponUpgrade->m_upgradeData)
        if (level && level->Index() == g) {
            gateLevel = level;
            break;
        }
    // With no level at the gate, the status and the look stay as they were.
    if (!gateLevel) return;
    // With the gate at level 2, a loadout holding level 2's key makes the row NotAvailable, while
    // one still holding level 1's key leaves it Available.
    m_currentUpgradeStatus = m_panel->m_weaponLoadout->WeaponUpgrades->Get(Property()) == gateLevel->m_key
                                 ? UpgradeState::NotAvailable
                                 : UpgradeState::Available;
    CurentUpgradeStatusModified();
}

void MiniloadoutWeaponUpgrade::CurentUpgradeStatusModified() {
    if (m_currentUpgradeStatus == UpgradeState::NotAvailable) {
        if (m_upgradeBtn) m_upgradeBtn->SetInteractable(false);
        Highlight(false);
        SetRowButtonState(UpgradeBtnState::NotAvailable);
    } else if (m_currentUpgradeStatus == UpgradeState::Available) {
        // The highlight is left alone here, so a refresh does not restart an animation that is
        // already running. A row that was Selected does fall back to Deselected.
        if (m_upgradeBtn) m_upgradeBtn->SetInteractable(true);
        SetRowButtonState(UpgradeBtnState::Deselected);
    }
}

void MiniloadoutWeaponUpgrade::SetRowButtonState(UpgradeBtnState state) {
    m_weaoponUpgradeBtnState = state;
    if (!m_weaponUpgradeBtnImage) return;
    // Cleared first, so a state without an entry in the table shows no sprite instead of the
    // previous state's. The first matching entry wins.
    m_weaponUpgradeBtnImage->sprite = nullptr;
    for (const auto& entry : m_weaponUpgradeStates)
        if (entry.m_btnState == state) {
            m_weaponUpgradeBtnImage->sprite = entry.m_btnStateImage;
            break;
        }
}

void MiniloadoutWeaponUpgrade::Highlight(bool on) {
    if (on) {
        if (m_whiteCTAImage) m_whiteCTAImage->SetEnabled(true);
        if (m_whiteCTAForUpgradeBtn) m_whiteCTAForUpgradeBtn->Restart();
        m_highlighted = true;
    } else if (m_highlighted) {
        if (m_whiteCTAForUpgradeBtn) {
            m_whiteCTAForUpgradeBtn->Pause();
            m_whiteCTAForUpgradeBtn->Rewind();
        }
        if (m_whiteCTAImage) m_whiteCTAImage->SetEnabled(false);
        m_highlighted = false;
    }
}

void MiniloadoutWeaponUpgrade::SelectionLook(bool selected) {
    m_upgradeIsSelected = selected;
    if (m_selectedUpgradeImageIcon) m_selectedUpgradeImageIcon->SetActive(selected);
    if (m_upgradeName)
        m_upgradeName->color = selected ? m_selectedUpgradeTextColor : m_normalUpgradeTextColor;
    if (m_upgradeBG) m_upgradeBG->color = selected ? m_selectedUpgradeBGColor : m_normalUpgradeBGColor;
}

void MiniloadoutWeaponUpgrade::OnUpgradeBtnClicked() {
    // Sent before the new choice is made, so that a listener's reset cannot land on top of the
    // selection set below.
    MM::RefreshAndDeactiveSelectedUpgradeBtns();
    MiniloadoutUpgradeBtnTemplate* chosen = nullptr;
    // The list is in ladder order, so the lowest level that can act is taken: with Completed,
    // Completed, Available, NotAvailable it is the third button. If none qualifies, the press ends
    // without selecting the row.
    for (const auto& button : m_refBtnTemplates)
        if (button && (button->CurrentUpgradeStatus() == UpgradeState::Available ||
                       button->CurrentUpgradeStatus() == UpgradeState::Pending)) {
            chosen = button.get();
            break;
        }
    if (!chosen) return;
    chosen->OnUpgradeBtnClick();
    MM::StartStopTweenUpgradeAnimation(false);
    MM::OnUpgradeButtonSeletced(Property());
    // Done last, because a RefreshAllUpgradeButtons raised during the calls above would put the
    // row back to its unselected look.
    if (m_currentUpgradeStatus != UpgradeState::NotAvailable) {
        SetRowButtonState(UpgradeBtnState::Selected);
        SelectionLook(true);
    }
}
