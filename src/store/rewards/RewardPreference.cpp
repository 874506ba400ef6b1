/*
 * Binds the free-reward document by field name and copies its limits and reset hours into the
 * static settings of the five rule types.
 */
#include "store/rewards/RewardPreference.h"

#include "core/foundations/binding/BindableType.h"

BINDABLE_TYPE(RewardPreference) {
    using R = RewardPreference;
    type.Field("goldRewards", &R::goldRewards)
        .Field("energyRewards", &R::energyRewards)
        .Field("multiplierRewards", &R::multiplierRewards)
        .Field("pveConsumableRewards", &R::pveConsumableRewards)
        .Field("pvpConsumableRewards", &R::pvpConsumableRewards)
        .Field("goldLimit", &R::goldLimit)
        .Field("goldResetHrs", &R::goldResetHrs)
        .Field("energyLimit", &R::energyLimit)
        .Field("energyResetHrs", &R::energyResetHrs)
        .Field("multiplierLimit", &R::multiplierLimit)
        .Field("multiplierResetHrs", &R::multiplierResetHrs)
        .Field("pveLimit", &R::pveLimit)
        .Field("pveResetHrs", &R::pveResetHrs)
        .Field("pvpLimit", &R::pvpLimit)
        .Field("pvpResetHrs", &R::pvpResetHrs);
}

// The statics start at 0, and with a limit of 0 the multiplier, PVE and PVP rules never deliver,
// so this has to run before they are asked. It writes only statics, so the document can stay
// const, and existing rules see the new values at once.
void RewardPreference::ApplyLimits() const {
    GoldReward::limit = goldLimit;
    GoldReward::resetHrs = goldResetHrs;
    EnergyReward::limit = energyLimit;
    EnergyReward::resetHrs = energyResetHrs;
    MultiplierReward::limit = multiplierLimit;
    MultiplierReward::resetHrs = multiplierResetHrs;
    PVEConsumableReward::limit = pveLimit;
    PVEConsumableReward::resetHrs = pveResetHrs;
    PVPConsumableReward::limit = pvpLimit;
    PVPConsumableReward::resetHrs = pvpResetHrs;
}
