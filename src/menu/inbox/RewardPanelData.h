#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/inbox/RewardsContainer.h"

class InboxScreenController;

/// One entry of the inbox list: a message with its claim or open button, used once per opening.
class RewardPanelData : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_claimButton;
    engine::Ref<engine::Text> m_leftText, m_time, m_centreText, m_rewardNameText;
    std::shared_ptr<RewardsContainer> m_rewardContainer;
    engine::Ref<InboxScreenController> m_screenController;
    engine::Ref<engine::GameObject> m_claimedIcon;
    engine::Ref<engine::TweenAnimation> m_closedCTA;

    /// The claim or open button.
    void OnClickButton();
    /// A tap on the entry: opens the message.
    void OnMessageClicked();
    /// Greys the label and stops both buttons and the attention animation.
    void MarkUsed();
};
