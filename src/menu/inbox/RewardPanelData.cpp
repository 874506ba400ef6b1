/*
 * Connects one list entry to the inbox screen controller. The claim or open button hands over the
 * container and then uses up the entry, while a tap on the message only opens it. MarkUsed is also
 * called by the message popup, so a claim or delete made there shows in the list too.
 */
#include "menu/inbox/RewardPanelData.h"

#include "menu/inbox/InboxScreenController.h"

ENGINE_COMPONENT(RewardPanelData) {
    using R = RewardPanelData;
    type.Field("m_claimButton", &R::m_claimButton);
    type.Field("m_leftText", &R::m_leftText);
    type.Field("m_time", &R::m_time);
    type.Field("m_centreText", &R::m_centreText);
    type.Field("m_rewardNameText", &R::m_rewardNameText);
    type.Field("m_claimedIcon", &R::m_claimedIcon);
    type.Field("m_closedCTA", &R::m_closedCTA);
    type.Method("OnClickButton", &R::OnClickButton);
    type.Method("OnMessageClicked", &R::OnMessageClicked);
}

void RewardPanelData::OnClickButton() {
    if (m_screenController) m_screenController->OnClickOpenClaimButton(m_rewardContainer, this);
    MarkUsed();
}

void RewardPanelData::OnMessageClicked() {
    if (m_screenController) m_screenController->OpenReward(m_rewardContainer, this);
}

// Nothing in this class makes the buttons interactable again. Repeated calls are harmless, since
// each step sets a fixed state, and unset parts are skipped.
void RewardPanelData::MarkUsed() {
    if (m_claimButton) {
        if (auto* label = m_claimButton->GetComponentInChildren<engine::Text>())
            label->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
        m_claimButton->SetInteractable(false);
    }
    if (auto* own = GetComponent<engine::Button>()) own->SetInteractable(false);
    if (m_closedCTA) m_closedCTA->Pause();
}
