/*
 * A premium currency rule whose limit and reset hours are static, shared by all its instances and
 * read through the overrides.
 */
#pragma once
#include "store/rewards/TierRangeReward.h"

/// Premium currency for a rewarded video.
class GoldReward : public TierRangeReward {
public:
    static inline int resetHrs = 0;
    static inline int limit = 0;

    void Deliver() override;
    std::string TypeName() const override { return "GoldReward"; }

protected:
    int Limit() const override { return limit; }
    int ResetHours() const override { return resetHrs; }
};
