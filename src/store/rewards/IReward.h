#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

/// A free-reward rule: counts attempts and deliveries, says whether it may deliver now, forgets its
/// counts after its type's reset hours, and hands out its reward.
class IReward {
public:
    /// An int32 amount, or a float multiplier.
    using Amount = std::variant<int, float>;
    using List = std::vector<std::shared_ptr<IReward>>;

    virtual ~IReward() = default;

    /// Seconds counted towards the next reset.
    virtual double ElapseDuration() const = 0;
    virtual void SetElapseDuration(double seconds) = 0;
    virtual Amount GetAmount() const = 0;
    /// The consumable key of a consumable rule; empty for the others.
    virtual std::string GetRewardType() const { return {}; }
    virtual bool isActive() const = 0;
    virtual bool isValid() const = 0;
    virtual bool isExpired() const = 0;
    virtual bool isDeliverable() const = 0;
    virtual bool isInitialized() const { return true; }
    /// Prepares the whole rule list of a rewarder.
    virtual void Initialize(const List&) {}
    virtual void Attempt(const std::string& parameter) = 0;
    virtual void Claim(bool cancel) = 0;
    virtual void Reset() = 0;
    /// Adds to the reset clock and resets once it passes the type's reset hours.
    void CheckForReset(double deltaSeconds);
    virtual void Deliver() = 0;

    /// The rule type's name ("GoldReward", ...).
    virtual std::string TypeName() const = 0;
    /// The counters and reset clock, kept between runs by the rewarder.
    virtual nlohmann::json Counters() const = 0;
    virtual void SetCounters(const nlohmann::json& counters) = 0;

    // Shared helpers of the rule types.
    static int CurrentTier();
    /// The key of the selected mission; empty when none is selected.
    static std::string SelectedMission();
    static bool EqualsAnyCase(const std::string& a, const std::string& b);
    /// Adds `count` of the catalogue consumable `key`; logs and adds nothing for an unknown key.
    static void AddConsumable(const std::string& key, int count);

protected:
    virtual int ResetHours() const = 0;
};
