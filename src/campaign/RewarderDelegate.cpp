/*
 * Runs a rewarded video and, only if it completes, raises one grant event per rule, a closing
 * event and then the caller's callback.
 */
#include "campaign/RewarderDelegate.h"

#include "engagement/AdMediationManager.h"
#include "engine/Debug.h"

namespace campaign {

void RewarderDelegate::PlayVideoFor(Rules rules, std::function<void()> done) {
    if (rules.empty()) return;
    // The first rule alone names the placement for the whole list.
    const std::string placement = rules.front() ? rules.front()->placement : "";
    KVPlugins::AdMediation::AdMediationManager::ShowVideoAd(
        placement, [rules, done](const KVPlugins::AdMediation::AdRequestInfo& info) {
            // On failure done is not called either, so callers must not wait for it.
            if (!info.isRequestSuccessfull) {
                engine::Debug::LogWarning("rewarded video not completed; nothing delivered");
                return;
            }
            Deliver(rules);
            if (done) done();
        });
}

void RewarderDelegate::Deliver(const Rules& rules) {
    for (const auto& rule : rules)
        if (rule) RewardGranted.Raise(rule->GetRewardType(), rule->GetAmount());
    RewardDelivered.Raise();
}

}  // namespace campaign
