#pragma once
#include <functional>
#include <string>

#include "engagement/AdRequestInfo.h"
#include "engine/Engine.h"
#include "store/rewards/IReward.h"

class UIManager;

/// Plays a rewarded video for a set of rules and, once the video was watched to the end, delivers them,
/// reports the delivery, calls the screen back and shows the free-reward popup.
class RewarderDelegate : public engine::Behaviour {
public:
    static constexpr const char* kPlacement = "iap_store_video_reward";
    static constexpr const char* kPopup = "FreeRewardOkPopup";

    static inline engine::Ref<RewarderDelegate> instance;
    engine::Ref<UIManager> m_UIManagerRef;
    IReward::List rewards;
    std::function<void()> callBack;
    /// Set only while a video's result is handled.
    static inline bool inrequest = false;

    void Awake() override { instance = this; }

    static void PlayVideoFor(const IReward::List& rules, std::function<void()> callback);
    void DelegateTask();
    void SendKVA();
    static std::string GetName(const IReward* rule);
    void ShowOKPopUp(const std::string& title, const std::string& message, std::function<void()> ok);
    void DeactivatePopup();

private:
    static void OnVideoResult(const KVPlugins::AdMediation::AdRequestInfo& info);
};
