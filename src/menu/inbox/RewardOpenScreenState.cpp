/*
 * Handles the buttons of the message popup by passing each action to the inbox screen controller
 * together with the shown container. Claim and delete also grey out the matching list entry and
 * close the popup, while previous and next leave the choice of message to the controller. The
 * container and controller are not registered as fields, so code has to set them before claim or
 * delete has any effect.
 */
#include "menu/inbox/RewardOpenScreenState.h"

#include "menu/inbox/InboxScreenController.h"
#include "menu/inbox/RewardPanelData.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(RewardOpenScreenState) {
    using R = RewardOpenScreenState;
    type.Base<PopUp>();
    type.Field("m_messageCount", &R::m_messageCount);
    type.Field("m_totMessageCount", &R::m_totMessageCount);
    type.Field("m_sender", &R::m_sender);
    type.Field("m_sentTime", &R::m_sentTime);
    type.Field("m_deleteButton", &R::m_deleteButton);
    type.Field("m_itemIcon1", &R::m_itemIcon1);
    type.Field("m_icon1Count", &R::m_icon1Count);
    type.Field("m_itemIcon2", &R::m_itemIcon2);
    type.Field("m_itemIcon3", &R::m_itemIcon3);
    type.Field("m_itemDescription", &R::m_itemDescription);
    type.Field("m_rewardName", &R::m_rewardName);
    type.Field("m_claimButton", &R::m_claimButton);
    type.Field("m_prevMessageButton", &R::m_prevMessageButton);
    type.Field("m_nextMessageButton", &R::m_nextMessageButton);
    type.Field("m_itemName", &R::m_itemName);
    type.Field("m_itemThreat", &R::m_itemThreat);
    type.Field("m_openCTA", &R::m_openCTA);
    type.Method("OnButtonClicked", &R::OnButtonClicked);
    type.Method("OnDeleteClicked", &R::OnDeleteClicked);
    type.Method("OnDoneButtonClicked", &R::OnDoneButtonClicked);
    type.Method("OnPrevButtonClicked", &R::OnPrevButtonClicked);
    type.Method("OnNextButtonClicked", &R::OnNextButtonClicked);
}

namespace {
void CloseRewardOpenTop() {
    if (auto* p = PopupController::Instance()) p->DeactivatePopup();
}
}  // namespace

// The entry is looked up by the name the controller derives from the container, so list entries
// must carry exactly that name. Null means no container, no such object or no panel on it, and
// callers then skip the greying.
RewardPanelData* RewardOpenScreenState::Entry() const {
    if (!m_rewardContainer) return nullptr;
    auto* go = engine::GameObject::Find(InboxScreenController::EntryName(*m_rewardContainer));
    return go ? go->GetComponent<RewardPanelData>() : nullptr;
}

void RewardOpenScreenState::OnButtonClicked() {
    if (!m_screenController || !m_rewardContainer) return;
    m_screenController->SendKVAMessageMenuEvent(1, *m_rewardContainer);
    if (m_openCTA) m_openCTA->Pause();
    m_panel = Entry();
    if (m_panel) m_panel->MarkUsed();
    // Closing the popup comes before the claim, so both references are copied to locals first. The
    // claim call then does not depend on this popup's members still being set.
    auto controller = m_screenController;
    auto container = m_rewardContainer;
    CloseRewardOpenTop();
    controller->OnClickClaimButton(container);
}

// Reports menu event 0, where claiming reports 1 and the done button 2. The entry is looked up
// only after the deletion, so it may be gone by then; the null check covers that.
void RewardOpenScreenState::OnDeleteClicked() {
    if (!m_screenController || !m_rewardContainer) return;
    m_screenController->SendKVAMessageMenuEvent(0, *m_rewardContainer);
    m_screenController->DeleteReward(m_rewardContainer);
    m_panel = Entry();
    if (m_panel) m_panel->MarkUsed();
    CloseRewardOpenTop();
}

void RewardOpenScreenState::OnDoneButtonClicked() {
    if (m_screenController && m_rewardContainer)
        m_screenController->SendKVAMessageMenuEvent(2, *m_rewardContainer);
    // Closing stands outside the check, so this button works even without a container, whereas
    // claim and delete return early and leave the popup open.
    CloseRewardOpenTop();
}

void RewardOpenScreenState::OnPrevButtonClicked() {
    if (m_screenController) m_screenController->OpenPrevMessage(m_rewardContainer);
}

void RewardOpenScreenState::OnNextButtonClicked() {
    if (m_screenController) m_screenController->OpenNextMessage(m_rewardContainer);
}
