/*
 * Paints one tier button from its table of looks and keeps it in step with the others through two
 * messages. One message clears m_isOn, the other repaints from it, so the clicked button must be
 * marked between them. The screen that creates the button supplies m_tierInfo before Start fills
 * in name, icon and lock.
 */
#include "campaign/TierIconsController.h"

#include "campaign/CampaignServices.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"

ENGINE_COMPONENT(TierIconsController) {
    using T = TierIconsController;
    type.Field("m_tierName", &T::m_tierName);
    type.Field("m_tierIcon", &T::m_tierIcon);
    type.Field("m_tierWiseIcon", &T::m_tierWiseIcon);
    type.Field("m_lockImage", &T::m_lockImage);
    type.Field("m_pointerImage", &T::m_pointerImage);
    type.Field("m_btnBG", &T::m_btnBG);
    type.Field("m_btnBorder", &T::m_btnBorder);
    type.Field("m_tierBtnStateDetails", &T::m_tierBtnStateDetails);
}

void TierIconsController::Awake() {
    SetTierBtnState(State::InActive);
}

void TierIconsController::OnEnable() {
    MessageManagerScript::TierButtonClickedEvent.Subscribe(this, &TierIconsController::ToggleTierButtonClick);
    MessageManagerScript::TiersInactive.Subscribe(this, &TierIconsController::SetIsOnValueToFalse);
}

// Mirrors OnEnable pair by pair, so a disabled button no longer reacts to messages.
void TierIconsController::OnDisable() {
    MessageManagerScript::TierButtonClickedEvent.Unsubscribe(this,
                                                             &TierIconsController::ToggleTierButtonClick);
    MessageManagerScript::TiersInactive.Unsubscribe(this, &TierIconsController::SetIsOnValueToFalse);
}

void TierIconsController::Start() {
    SetTierButtonUI();
}

// Missing tier data or a missing profile counts as locked.
bool TierIconsController::Unlocked() const {
    auto* profile = campaign::Profile();
    return m_tierInfo && profile && profile->IsTierUnlockedForPlayer(m_tierInfo->m_tierIndex);
}

void TierIconsController::SetTierButtonUI() {
    if (!m_tierInfo) return;
    if (m_tierName) m_tierName->SetText(campaign::Localize(m_tierInfo->m_tierName));
    const bool unlocked = Unlocked();
    // Only the locked look is forced here; an unlocked button keeps the Active look it may already
    // have been given at creation.
    if (!unlocked) SetTierBtnState(State::Locked);
    if (m_lockImage) m_lockImage->gameObject()->SetActive(!unlocked);
    // Tier 1 uses icon 0; tiers outside 1 to 3 keep the icon they have.
    const int i = m_tierInfo->m_tierIndex - 1;
    if (m_tierIcon && i >= 0 && i < 3 && i < static_cast<int>(m_tierWiseIcon.size()))
        m_tierIcon->sprite = m_tierWiseIcon[static_cast<std::size_t>(i)];
}

// A locked tier never turns Active or shows the pointer, even when on is true.
void TierIconsController::ToggleStates(bool on) {
    const bool active = on && Unlocked();
    SetTierBtnState(active ? State::Active : State::InActive);
    if (m_pointerImage) m_pointerImage->gameObject()->SetActive(active);
}

void TierIconsController::SetTierBtnState(State state) {
    m_appliedState = state;
    // Without a matching row the colours stay, though m_appliedState has changed.
    for (const auto& look : m_tierBtnStateDetails) {
        if (look.m_tierBtnState != state) continue;
        if (m_tierName) m_tierName->color = look.m_btnTitleColor;
        if (m_btnBorder) m_btnBorder->color = look.m_btnBorderColor;
        if (m_btnBG) {
            if (look.m_Imgbg) m_btnBG->sprite = look.m_Imgbg;
            m_btnBG->color = look.m_btnBgColor;
        }
    }
}

void TierIconsController::ToggleTierButtonClick() {
    ToggleStates(m_isOn);
}

void TierIconsController::SetIsOnValueToFalse() {
    m_isOn = false;
}
