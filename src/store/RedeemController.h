#pragma once
#include <functional>
#include <string>

#include "core/foundations/PopUp.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/inbox/RewardsContainer.h"

namespace KVPlugins::ReedemRewardAPI {
class ReedemRewardData;
}

/// The redeem-code popup "RedeemPopUp": sends the typed code to the redeem service, shows the first
/// reward of an accepted code and grants every one; a rejected code ends in "Invalid Key".
class RedeemController : public PopUp {
public:
    using Result = KVPlugins::ReedemRewardAPI::ReedemRewardData;
    /// The redeem service: the code, and the callback with its record (none when it gave none).
    using Client = std::function<void(const std::string& code, std::function<void(const Result*)> done)>;

    engine::Ref<engine::Text> m_gameURL;
    RewardsContainer m_rewardsContainer;
    engine::Ref<engine::InputField> m_textInput;
    std::string m_redeemResult;
    engine::Ref<engine::Button> m_redeemButton;
    engine::Ref<engine::TweenAnimation> m_CTA;

    /// The redeem client; the engagement services' client unless replaced (tests).
    static inline Client RedeemClient;

    void Start() override;
    void Update() override;

    void RedeemButtonClick();
    void RedirectURLBtnClick();
    void CloseRedeemPopUp();
    void OnReedemProcessResult(const Result* result);

private:
    void PopulateReward();
    void AddRewardToInventory();
    static void ShowInvalidKey();
};
