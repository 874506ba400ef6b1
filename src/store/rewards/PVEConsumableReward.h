/*
 * Holds the bounds, counts and last outcome of a campaign consumable rule. Attempts decide when it
 * may deliver, and claims use up the limit.
 */
#pragma once
#include "store/rewards/IReward.h"

/// Consumables after a number of outcomes of one campaign mission.
class PVEConsumableReward : public IReward {
public:
    // Shared by all rules of this type; while it is 0, isDeliverable is false and isExpired is
    // true.
    static inline int limit = 0;
    static inline int resetHrs = 0;

    bool active = false;
    std::string placement;
    // Lowest and highest attempt counts, both included, at which the rule may deliver.
    int minAttemp = 0;
    int maxAttemp = 0;
    std::string fightNo;
    std::string type;
    int amount = 0;
    int attemptCount = 0;
    int deliveryCount = 0;
    double elapseDuration = 0.0;

    double ElapseDuration() const override { return elapseDuration; }
    void SetElapseDuration(double seconds) override { elapseDuration = seconds; }
    Amount GetAmount() const override { return amount; }
    std::string GetRewardType() const override { return type; }
    bool isActive() const override { return active; }
    bool isValid() const override;
    bool isExpired() const override { return deliveryCount >= limit; }
    bool isDeliverable() const override;
    void Attempt(const std::string& parameter) override;
    // Counts the claim whichever way the flag is set; handing out the consumables is left to
    // Deliver.
    void Claim(bool) override { ++deliveryCount; }
    void Reset() override;
    void Deliver() override { AddConsumable(type, amount); }
    std::string TypeName() const override { return "PVEConsumableReward"; }
    nlohmann::json Counters() const override;
    void SetCounters(const nlohmann::json& counters) override;

    const std::string& State() const { return state; }

protected:
    int ResetHours() const override { return resetHrs; }

private:
    /// The last attempt's parameter.
    std::string state;
};
