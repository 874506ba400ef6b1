#pragma once
#include "store/rewards/IReward.h"

/// The shared form of the premium and stocked-energy rules: offered between two campaign tiers, a
/// number of times per reset period.
class TierRangeReward : public IReward {
public:
    bool active = false;
    int minTier = 0;
    int maxTier = 0;
    int amount = 0;
    int attemptCount = 0;
    double elapseDuration = 0.0;

    double ElapseDuration() const override { return elapseDuration; }
    void SetElapseDuration(double seconds) override { elapseDuration = seconds; }
    Amount GetAmount() const override { return amount; }
    bool isActive() const override { return active; }
    bool isValid() const override;
    bool isExpired() const override { return attemptCount >= Limit(); }
    bool isDeliverable() const override { return active && isValid() && attemptCount < Limit(); }
    void Attempt(const std::string&) override { ++attemptCount; }
    void Claim(bool) override {}
    void Reset() override;
    nlohmann::json Counters() const override;
    void SetCounters(const nlohmann::json& counters) override;

protected:
    virtual int Limit() const = 0;
};
