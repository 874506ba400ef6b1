/*
 * Runs one level button through two linked states: the upgrade status, which says how far the
 * level has got, and the button state, which says how it is drawn. Initialize resets the widgets
 * and lets CheckToUnlockUpgrades derive the status from the owned loadout; setting a status then
 * adjusts widgets and, for some statuses, the button state. Messages received while enabled feed
 * the same two setters. A press publishes the level to the purchase panel, and a completed level
 * may release the next tier. The row and level data have to be set before Initialize, or the
 * status stays None.
 */
#include "arsenal/MiniloadoutUpgradeBtnTemplate.h"

#include "arsenal/MiniloadOutPurchasePanelInfo.h"
#include "arsenal/MiniloadoutWeaponUpgrade.h"
#include "arsenal/MiniloadoutWeaponUpgradeController.h"
#include "arsenal/WeaponData.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponLoadout.h"
#include "menu/services/UIManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"

// The row, the level data, the UI manager and the timer key are not registered here, so code has
// to assign them. The quoted names are independent of the C++ identifiers and do not follow a
// rename.
ENGINE_COMPONENT(MiniloadoutUpgradeBtnTemplate) {
    using B = MiniloadoutUpgradeBtnTemplate;
    type.Field("m_btnCTA", &B::m_btnCTA);
    type.Field("m_upgradeCompleteCheckMark", &B::m_upgradeCompleteCheckMark);
    type.Field("m_btnStates", &B::m_btnStates);
    type.Field("m_upgradeTimer", &B::m_upgradeTimer);
    type.Field("m_upgradeAmount", &B::m_upgradeAmount);
    type.Field("m_btnUpgradeBG", &B::m_btnUpgradeBG);
    type.Field("m_upgradeIcon", &B::m_upgradeIcon);
    type.Field("m_upgradeSelectedLineBG", &B::m_upgradeSelectedLineBG);
    type.Method("OnUpgradeBtnClick", &B::OnUpgradeBtnClick);
}

namespace {

using MM = MessageManagerScript;

using controls::Show;

}  // namespace

// The first matching entry wins if a state is listed twice. The pointer refers into m_btnStates,
// so it must not be kept across a change to that vector; null means no look is configured, and
// callers test for it.
const BtnStateRelatedProp* MiniloadoutUpgradeBtnTemplate::Look(UpgradeBtnState state) const {
    for (const auto& entry : m_btnStates)
        if (entry.m_btnState == state) return &entry;
    return nullptr;
}

void MiniloadoutUpgradeBtnTemplate::OnEnable() {
    // The numbers 1 to 6 identify this object's subscriptions, and OnDisable has to use the same
    // number for the same message. A mismatch would leave a handler holding this button's pointer
    // registered.
    MM::RefreshToUnlockUpgrades.Subscribe(this, 1, [this] { CheckToUnlockUpgrades(); });
    MM::AllUpgradesMaxedOut.Subscribe(this, 2, [this] { SetCurrentUpgradeStatus(UpgradeState::Maxed); });
    MM::RefreshUpgradeBtnStateOnComplete.Subscribe(this, 3,
                                                   [this](const std::string& k) { OnUpgradeCompleted(k); });
    MM::WeaponUpgradeCompleteEventList.Subscribe(
        this, 4, [this](const std::vector<std::string>& keys) { WeaponUpgradeCompleted(keys); });
    MM::RegisterTimerForWeaponUpgrade.Subscribe(
        this, 5,
        [this](const std::string& level, const std::string& reg) { TimerActivatedDeactivated(level, reg); });
    // The test keeps unselected buttons out of it: without it a level that is held back would lose
    // its NotAvailable look.
    MM::DeactiveSelectedButtons.Subscribe(this, 6, [this] {
        if (m_currentUpgradeBtnState == UpgradeBtnState::Selected)
            SetCurrentUpgradeBtnState(UpgradeBtnState::Deselected);
    });
}

void MiniloadoutUpgradeBtnTemplate::OnDisable() {
    MM::RefreshToUnlockUpgrades.Unsubscribe(this, 1);
    MM::AllUpgradesMaxedOut.Unsubscribe(this, 2);
    MM::RefreshUpgradeBtnStateOnComplete.Unsubscribe(this, 3);
    MM::WeaponUpgradeCompleteEventList.Unsubscribe(this, 4);
    MM::RegisterTimerForWeaponUpgrade.Unsubscribe(this, 5);
    MM::DeactiveSelectedButtons.Unsubscribe(this, 6);
    // Also clears the row's selection look, so a button disabled while selected does not come back
    // highlighted. The upgrade status is left as it was.
    SetCurrentUpgradeBtnState(UpgradeBtnState::Deselected);
}

void MiniloadoutUpgradeBtnTemplate::Update() {
    // An empty key means there is no countdown to draw, so buttons that have not been pending
    // leave here at once.
    if (m_RegtimerKey.empty() || !m_upgradeTimer) return;
    auto timers = AsyncController::Instance().m_timeManager;
    m_upgradeTimer->SetText(
        UIManager::GetFormatedTime(timers ? timers->GetTimeRemainingInSeconds(m_RegtimerKey) : 0));
}

void MiniloadoutUpgradeBtnTemplate::Initialize() {
    Show(m_upgradeCompleteCheckMark, false);
    Show(m_upgradeTimer, false);
    // Has to come before the status is worked out below, because the Pending status fills the key
    // again.
    m_RegtimerKey.clear();
    const auto prop = m_row ? m_row->Property() : eUprgradableProps::None;
    if (m_upgradeIcon) {
        m_upgradeIcon->sprite = m_uiManagerRef ? m_uiManagerRef->GetUpgradePopertyIcon(prop) : nullptr;
        Show(m_upgradeIcon, true);
    }
    Show(m_upgradeSelectedLineBG.get(), false);
    if (m_upgradeAmount && m_upgradeData) {
        const float value = m_upgradeData->m_upgradeDisplayValue;
        // Whole values are printed without decimals: 12.0 gives "12", while 12.5 goes through
        // std::to_string and gives "12.500000".
        m_upgradeAmount->SetText(value == static_cast<float>(static_cast<int>(value))
                                     ? std::to_string(static_cast<int>(value))
                                     : std::to_string(value));
        Show(m_upgradeAmount, true);
    }
    auto* panel = m_row ? m_row->m_panel.get() : nullptr;
    // With the whole weapon maxed there is nothing to work out per level, so the loadout check is
    // skipped.
    if (panel && panel->m_allUpgradesAreMaxed) {
        SetCurrentUpgradeStatus(UpgradeState::Maxed);
        return;
    }
    // CheckToUnlockUpgrades returns early on Completed, so without this reset a button reused for
    // another level would keep the old level's result.
    m_currentUpgradeStatus = UpgradeState::None;
    CheckToUnlockUpgrades();
}

void MiniloadoutUpgradeBtnTemplate::CheckToUnlockUpgrades() {
    if (m_currentUpgradeStatus == UpgradeState::Completed || !m_upgradeData || !m_row || !m_row->m_panel)
        return;
    const auto& owned = m_row->m_panel->m_weaponLoadout;
    // Without an owned loadout the status is left untouched, which after Initialize means None,
    // and a press does nothing.
    if (!owned) return;
    const int g = m_row->m_panel->GateLevel();
    const int k = m_upgradeData->Index();
    const auto prop = m_row->Property();
    // Looks through all installed keys of the weapon, not just the one recorded for this row's
    // property.
    bool installedAnywhere = false;
    for (const auto& key : owned->WeaponUpgrades->AllUpgrades)
        installedAnywhere |= key == m_upgradeData->m_key;
    // The order decides ties. With a gate level of 2, index 3 is NotAvailable and index 1 is
    // Completed; index 2 is Pending if its key is the pending one, Completed if already installed,
    // and otherwise Available. Pending is tested before Completed, so a level below the gate that
    // is still being installed keeps its countdown.
    if (k > g)
        SetCurrentUpgradeStatus(UpgradeState::NotAvailable);
    else if (owned->PendingWeaponUpgrades->Get(prop) == m_upgradeData->m_key)
        SetCurrentUpgradeStatus(UpgradeState::Pending);
    else if (k < g || installedAnywhere)
        SetCurrentUpgradeStatus(UpgradeState::Completed);
    else
        SetCurrentUpgradeStatus(UpgradeState::Available);
}

void MiniloadoutUpgradeBtnTemplate::SetCurrentUpgradeStatus(UpgradeState status) {
    m_currentUpgradeStatus = status;
    switch (status) {
        case UpgradeState::NotAvailable:
            SetCurrentUpgradeBtnState(UpgradeBtnState::NotAvailable);
            break;
        // Leaves the button state alone, so a level that is selected when its timer starts stays
        // selected. The key is built here from the loadout, which covers a level already pending
        // when the panel opens, where no timer message arrives.
        case UpgradeState::Pending: {
            const auto* panel = m_row ? m_row->m_panel.get() : nullptr;
            if (panel && panel->m_weaponLoadout && m_upgradeData)
                m_RegtimerKey = WeaponUpgradePurchase::TimerKey(panel->m_weaponLoadout->WeaponKey,
                                                                m_upgradeData->m_key, m_row->Property());
            Show(m_upgradeTimer, true);
            Show(m_upgradeIcon, false);
            Show(m_upgradeAmount, false);
            break;
        }
        case UpgradeState::Completed:
            // Borrows the selected look's text colour without selecting the button. A later change
            // of button state replaces it with that state's own colour.
            if (const auto* selected = Look(UpgradeBtnState::Selected); selected && m_upgradeAmount)
                m_upgradeAmount->color = selected->m_upgradeAmountTextColor;
            Show(m_upgradeCompleteCheckMark, true);
            // This and the two calls after it undo what Pending did, which swapped the icon and
            // amount for the timer.
            Show(m_upgradeTimer, false);
            Show(m_upgradeIcon, true);
            Show(m_upgradeAmount, true);
            break;
        case UpgradeState::Maxed:
            Show(m_upgradeCompleteCheckMark, true);
            SetCurrentUpgradeBtnState(UpgradeBtnState::Deselected);
            break;
        case UpgradeState::Available:
            SetCurrentUpgradeBtnState(UpgradeBtnState::Deselected);
            break;
        case UpgradeState::None:
            break;
    }
}

// Colours and background are applied first, from the configured look; a state without one keeps
// the previous colours and background but still gets the highlight changes below.
void MiniloadoutUpgradeBtnTemplate::SetCurrentUpgradeBtnState(UpgradeBtnState state) {
    m_currentUpgradeBtnState = state;
    if (const auto* look = Look(state)) {
        if (m_btnUpgradeBG) m_btnUpgradeBG->sprite = look->m_btnStateImage;
        if (m_upgradeIcon) m_upgradeIcon->color = look->m_upgradeIconColor;
        if (m_upgradeTimer) m_upgradeTimer->color = look->m_upgradeTimerTextColor;
        if (m_upgradeAmount) m_upgradeAmount->color = look->m_upgradeAmountTextColor;
    }
    auto ctaOff = [this] {
        if (!m_btnCTA) return;
        m_btnCTA->Pause();
        m_btnCTA->gameObject()->SetActive(false);
    };
    switch (state) {
        case UpgradeBtnState::NotAvailable:
            ctaOff();
            break;
        case UpgradeBtnState::Deselected:
            ctaOff();
            if (m_row) m_row->SelectionLook(false);
            Show(m_upgradeSelectedLineBG.get(), false);
            break;
        case UpgradeBtnState::Selected:
            // Hidden first and shown again only if the level is not held back, so the upgrade
            // status has to be current before this state is set.
            Show(m_upgradeSelectedLineBG.get(), false);
            if (m_currentUpgradeStatus != UpgradeState::NotAvailable) {
                if (m_btnCTA) {
                    m_btnCTA->gameObject()->SetActive(true);
                    m_btnCTA->RestartById("FadeInOut");
                }
                Show(m_btnUpgradeBG, true);
                Show(m_upgradeSelectedLineBG.get(), true);
            }
            if (m_row) m_row->SelectionLook(true);
            break;
    }
}

void MiniloadoutUpgradeBtnTemplate::OnUpgradeBtnClick() {
    // Completed, maxed, held-back and undetermined levels ignore the press, so none of them
    // reaches the purchase panel.
    if (m_currentUpgradeStatus != UpgradeState::Available && m_currentUpgradeStatus != UpgradeState::Pending)
        return;
    SetCurrentUpgradeBtnState(UpgradeBtnState::Selected);
    // The tutorial moves on only from this one step, so pressing the button again later does not
    // skip a step.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() == TutorialManager::S5_LOADOUT_ARROW)
        tutorial->SetNextState();
    MiniloadOutPurchasePanelInfo info;
    info.m_upgradeData = m_upgradeData;
    info.m_typeOgUpgrade = m_row ? m_row->Property() : eUprgradableProps::None;
    info.m_registerTimerKey = m_RegtimerKey;
    info.m_upgradeStatus = m_currentUpgradeStatus;
    MM::OnRefreshWeaponUpgradePurchasePanel(info);
    // A gain of 25 is sent as " +25"; a button without level data sends " +0".
    MM::OnRefreshWeaponUpgradePowerInfoPanel(
        " +" + std::to_string(m_upgradeData ? m_upgradeData->m_threatRatingUpgrade : 0));
}

void MiniloadoutUpgradeBtnTemplate::TimerActivatedDeactivated(const std::string& levelKey,
                                                              const std::string& registrationKey) {
    // The message reaches all enabled level buttons, and the level key picks out the one
    // concerned. An empty registration key is ignored, so this handler can start a countdown but
    // not end one.
    if (!m_upgradeData || levelKey != m_upgradeData->m_key || registrationKey.empty()) return;
    // A registration key "abc" becomes "Weapon|abc". Setting Pending on the next line replaces it
    // with WeaponUpgradePurchase::TimerKey when the loadout is known, so both forms have to name
    // the same timer.
    m_RegtimerKey = "Weapon|" + registrationKey;
    SetCurrentUpgradeStatus(UpgradeState::Pending);
}

void MiniloadoutUpgradeBtnTemplate::WeaponUpgradeCompleted(const std::vector<std::string>& keys) {
    const auto* panel = m_row ? m_row->m_panel.get() : nullptr;
    // The length test has to precede the reads of keys[0], the weapon key, and keys[1], the level
    // key.
    if (!panel || !panel->m_weaponLoadout || !m_upgradeData || keys.size() < 2) return;
    if (panel->m_weaponLoadout->WeaponKey.empty() || keys[0] != panel->m_weaponLoadout->WeaponKey ||
        keys[1] != m_upgradeData->m_key)
        return;
    SetCurrentUpgradeStatus(UpgradeState::Completed);
    // The row was already proved non-null through the panel pointer. Only a selected row asks for
    // the purchase details to be refreshed, since another row's level may be on display.
    if (m_row->m_upgradeIsSelected) MM::OnTimerCompleteRefreshPurchaseInfo();
}

void MiniloadoutUpgradeBtnTemplate::OnUpgradeCompleted(const std::string& levelKey) {
    if (!m_upgradeData || levelKey != m_upgradeData->m_key || !m_row) return;
    m_row->m_currentUpgradeStatus = UpgradeState::NotAvailable;
    m_row->CurentUpgradeStatusModified();
    // Status before button state: Completed tints the amount with the selected colour, and the
    // Deselected look then puts its own colour back. The tier check comes last.
    SetCurrentUpgradeStatus(UpgradeState::Completed);
    SetCurrentUpgradeBtnState(UpgradeBtnState::Deselected);
    CheckAndUnlockNextUpgrades();
}

void MiniloadoutUpgradeBtnTemplate::CheckAndUnlockNextUpgrades() {
    auto* panel = m_row ? m_row->m_panel.get() : nullptr;
    const auto weapon = panel ? panel->Weapon() : nullptr;
    if (!weapon || !panel->m_weaponLoadout || !m_upgradeData) return;
    const int k = m_upgradeData->Index();
    const auto props = weapon->GetAllPropertyTypesForWeapon();
    std::size_t count = 0;
    // A tier is finished when all of the weapon's properties stand at exactly this index. With
    // three properties and index 1, installed levels 1, 1 and 0 count 2 and stop here, while 1, 1
    // and 1 count 3 and go on. The empty test leaves out a property with nothing installed,
    // whatever level is reported for it.
    for (auto prop : props)
        if (!panel->m_weaponLoadout->WeaponUpgrades->Get(prop).empty() &&
            UIManager::GetUpgradeLevel(*weapon, panel->m_weaponLoadout.get(), prop) == k)
            ++count;
    if (count != props.size()) return;
    if (m_currentUpgradeBtnState == UpgradeBtnState::Selected) {
        SetCurrentUpgradeBtnState(UpgradeBtnState::Deselected);
        m_row->m_currentUpgradeStatus = UpgradeState::NotAvailable;
        m_row->CurentUpgradeStatusModified();
    }
    const auto& ladder = m_row->m_weaponUpgrade;
    // The size is cast before subtracting, so an empty ladder gives -1 instead of wrapping round.
    // With five levels, index 4 is the last.
    const bool lastOfRow = ladder && k == static_cast<int>(ladder->m_upgradeData.size()) - 1;
    if (lastOfRow && panel->m_uiManagerRef &&
        panel->m_uiManagerRef->CheckForMaxedUpgrade(*panel->m_weaponLoadout)) {
        // Just the status is filled in; the level data stays null because no further level is on
        // offer. Returning afterwards keeps the unlock message and its animation from being sent
        // for a finished weapon.
        MiniloadOutPurchasePanelInfo maxed;
        maxed.m_upgradeStatus = UpgradeState::Maxed;
        MM::OnRefreshWeaponUpgradePurchasePanel(maxed);
        MM::OnAllUpgradesMaxedOut();
        return;
    }
    MM::UnlockNewUpgrades();
    MM::OnUpgradeTweenAnimation(true);
}
