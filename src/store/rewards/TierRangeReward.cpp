/*
 * Checks the tier range of a rule and moves its two per-period counters to and from JSON.
 */
#include "store/rewards/TierRangeReward.h"

bool TierRangeReward::isValid() const {
    const int tier = CurrentTier();
    // Both ends count: a range of 2 to 4 admits tier 4.
    return minTier <= tier && tier <= maxTier;
}

void TierRangeReward::Reset() {
    attemptCount = 0;
    elapseDuration = 0.0;
}

nlohmann::json TierRangeReward::Counters() const {
    return {{"attemptCount", attemptCount}, {"elapseDuration", elapseDuration}};
}

// A key missing from the JSON leaves its counter as it is.
void TierRangeReward::SetCounters(const nlohmann::json& c) {
    attemptCount = c.value("attemptCount", attemptCount);
    elapseDuration = c.value("elapseDuration", elapseDuration);
}
