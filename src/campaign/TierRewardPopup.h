/*
 * Declares the reward popup; SetTierInfo stores the item that ClaimReward later grants.
 */
#pragma once
#include <memory>

#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/TierRewardItem.h"

/// The tier's completion reward: progress, the first reward item, and its claim at exactly 100 percent.
class TierRewardPopup : public PopUp {
public:
    // Null until SetTierInfo finds a reward for the tier. ClaimReward then logs and returns,
    // leaving the popup open.
    std::shared_ptr<TierRewardItem> m_rewardItem;
    engine::Ref<engine::Image> m_mainImage;
    engine::Ref<engine::Image> m_perkBg;
    engine::Ref<engine::Image> m_perkRing;
    engine::Ref<engine::Text> m_header;
    engine::Ref<engine::Text> m_tierDesc;
    engine::Ref<engine::Text> m_itemName;
    engine::Ref<engine::Text> m_itemDesc;
    engine::Ref<engine::Text> m_tierProgressionText;
    engine::Ref<engine::Slider> m_tierProgress;
    engine::Ref<engine::GameObject> m_claimBtn;
    engine::Ref<engine::GameObject> m_doneBtn;

    void OnEnable() override;
    // The completion is a fraction, not a percentage: 0.5 shows "50%", and 1.0 is what makes a
    // reward claimable.
    void SetTierInfo(float completion, int tierIndex);
    void ClaimReward();
    void CloseCurrentPopup();

private:
    int m_tierIndex = 0;
};
