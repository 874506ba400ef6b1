/*
 * An energy rule whose limit and reset hours are static, so one setting governs all its instances
 * through the two overrides.
 */
#pragma once
#include "store/rewards/TierRangeReward.h"

/// Stocked energy for a rewarded video.
class EnergyReward : public TierRangeReward {
public:
    static inline int resetHrs = 0;
    static inline int limit = 0;

    void Deliver() override;
    std::string TypeName() const override { return "EnergyReward"; }

protected:
    int Limit() const override { return limit; }
    int ResetHours() const override { return resetHrs; }
};
