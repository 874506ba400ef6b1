#pragma once
#include <string>

#include "core/persistence/Poller.h"
#include "engine/Engine.h"
#include "engine/ui/ValueChangedEvent.h"
#include "store/rewards/IReward.h"

/// The rules handed out by a rewarder: a live view that reads the rules' deliverability when asked.
class RewardFilter {
public:
    RewardFilter() = default;
    explicit RewardFilter(IReward::List rules) : m_rules(std::move(rules)) {}
    /// The rules that are deliverable now.
    IReward::List Rules() const;

private:
    IReward::List m_rules;
};

/// A screen's free-reward rules: lets their reset clocks run, tells the screen when a reward becomes
/// available, hands out the deliverable rules and passes attempts and claims on. The rules' counts and
/// clocks are kept in the preferences store per rule type, so a rebuilt screen carries them on.
class Rewarder : public engine::Behaviour {
public:
    static constexpr const char* kCountersKeyPrefix = "Rewarder.Counters.";

    bool disabledForPaidUser = false;
    IReward::List rewards;
    engine::ValueChangedEvent<bool> RewardAvaliblity;
    engine::ValueChangedEvent<RewardFilter> RewardDelivery;
    std::string log;
    /// Watches availability; a copy of the component starts with its own, empty one.
    struct OwnPoller {
        Poller p;
        OwnPoller() = default;
        OwnPoller(const OwnPoller&) {}
        OwnPoller& operator=(const OwnPoller&) { return *this; }
    } poller;

    /// False for a paying player when the rewarder is switched off for them.
    bool canShowAds() const;
    bool rewardsAvaliable();

    void Awake() override;
    void OnEnable() override;
    void InitializeRewards();
    /// The scene object's periodic `Timer`: seconds since its previous message.
    void TimelyUpdate(double seconds);
    void ClaimAvaliablity();
    void Attempt(const std::string& parameter);
    void Claim(bool cancel);

private:
    /// The rules' counts from the preferences store, which every change writes through: read afresh each
    /// time, so a copied rewarder or a rebuilt rule list never runs on counts of its own.
    void LoadCounters();
    void SaveCounters() const;
    std::string CountersKey() const;
    int DeliverableCount() const;
};
