/*
 * Holds the draw settings and round state of a PvP consumable rule. The round state is what gets
 * saved, so a round can outlive the object.
 */
#pragma once
#include "store/rewards/IReward.h"

/// Consumables after a drawn number of PvP outcomes at one placement.
class PVPConsumableReward : public IReward {
public:
    static inline int limit = 0;
    static inline int resetHrs = 0;

    bool active = false;
    std::string placement;
    int min = 0;
    int max = 0;
    // Added on top of the number drawn from min and max.
    int buffer = 0;
    std::string type;
    int amount = 0;
    // False asks for a new draw; DrawTarget sets it and Claim clears it.
    bool isInited = false;
    int attemptCount = 0;
    int deliveryCount = 0;
    // The attempt count at which the rule may deliver; the rules of one placement receive the same
    // value from Initialize.
    int deliveryTarget = 0;
    double elapseDuration = 0.0;

    double ElapseDuration() const override { return elapseDuration; }
    void SetElapseDuration(double seconds) override { elapseDuration = seconds; }
    Amount GetAmount() const override { return amount; }
    std::string GetRewardType() const override { return type; }
    bool isActive() const override { return active; }
    // Looks only at the count, not at the active flag or the limit, which isDeliverable adds.
    bool isValid() const override { return attemptCount == deliveryTarget; }
    bool isExpired() const override { return deliveryCount >= limit; }
    bool isDeliverable() const override;
    bool isInitialized() const override { return isInited; }
    /// Every placement's rules share one target, drawn from the bounds of its first rule.
    void Initialize(const List& rules) override;
    void Attempt(const std::string& parameter) override;
    void Claim(bool cancel) override;
    void Reset() override;
    void Deliver() override { AddConsumable(type, amount); }
    std::string TypeName() const override { return "PVPConsumableReward"; }
    nlohmann::json Counters() const override;
    void SetCounters(const nlohmann::json& counters) override;

protected:
    int ResetHours() const override { return resetHrs; }

private:
    // Starts a round: sets a target, clears the attempts and leaves deliveryCount alone.
    void DrawTarget();
};
