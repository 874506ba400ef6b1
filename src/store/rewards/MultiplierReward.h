#pragma once
#include "store/rewards/IReward.h"

/// Multiplies the grind reward of one mission after a rewarded video.
class MultiplierReward : public IReward {
public:
    static inline int limit = 0;
    static inline int resetHrs = 0;

    bool active = false;
    std::string fightNo;
    float amount = 0.0f;
    int attemptCount = 0;
    /// The mission reward's amount, set by the reward screen before the video.
    float baseGrind = 0.0f;
    double elapseDuration = 0.0;

    double ElapseDuration() const override { return elapseDuration; }
    void SetElapseDuration(double seconds) override { elapseDuration = seconds; }
    Amount GetAmount() const override { return amount; }
    bool isActive() const override { return active; }
    bool isValid() const override;
    bool isExpired() const override { return attemptCount >= limit; }
    bool isDeliverable() const override { return active && isValid() && attemptCount < limit; }
    void Attempt(const std::string&) override { ++attemptCount; }
    void Claim(bool) override {}
    void Reset() override;
    /// Adds (amount - 1) x baseGrind grind to the selected mission's reward.
    void Deliver() override;
    std::string TypeName() const override { return "MultiplierReward"; }
    nlohmann::json Counters() const override;
    void SetCounters(const nlohmann::json& counters) override;

protected:
    int ResetHours() const override { return resetHrs; }
};
