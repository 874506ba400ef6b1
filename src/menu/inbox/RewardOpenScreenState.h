#pragma once
#include <memory>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/inbox/RewardsContainer.h"

class InboxScreenController;
class RewardPanelData;

/// The inbox message detail ("InboxOpenPopup"): one message with its items, claim, delete, previous and
/// next.
class RewardOpenScreenState : public PopUp {
public:
    engine::Ref<engine::Text> m_messageCount, m_totMessageCount, m_sender, m_sentTime;
    engine::Ref<engine::Button> m_deleteButton;
    engine::Ref<engine::GameObject> m_itemIcon1, m_itemIcon2, m_itemIcon3;
    engine::Ref<engine::Text> m_icon1Count;
    engine::Ref<engine::Text> m_itemDescription, m_rewardName;
    engine::Ref<engine::Button> m_claimButton, m_prevMessageButton, m_nextMessageButton;
    engine::Ref<engine::Text> m_itemName, m_itemThreat;
    engine::Ref<engine::TweenAnimation> m_openCTA;
    engine::Ref<RewardPanelData> m_panel;
    std::shared_ptr<RewardsContainer> m_rewardContainer;
    engine::Ref<InboxScreenController> m_screenController;

    void OnButtonClicked();
    void OnDeleteClicked();
    void OnDoneButtonClicked();
    void OnPrevButtonClicked();
    void OnNextButtonClicked();

private:
    /// The list entry of the shown message, found by its name.
    RewardPanelData* Entry() const;
};
