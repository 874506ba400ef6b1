/*
 * Binds the energy rule's fields by name and pays its reward by adding the amount to the player's
 * stocked energy.
 */
#include "store/rewards/EnergyReward.h"

#include "core/foundations/binding/BindableType.h"
#include "core/state/GlobalManager.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

BINDABLE_TYPE(EnergyReward) {
    type.Implements<IReward>()
        .Field("active", &EnergyReward::active)
        .Field("minTier", &EnergyReward::minTier)
        .Field("maxTier", &EnergyReward::maxTier)
        .Field("amount", &EnergyReward::amount)
        .Field("attemptCount", &EnergyReward::attemptCount)
        .Property<float>(
            "elapseDuration", [](const EnergyReward& r) { return static_cast<float>(r.elapseDuration); },
            [](EnergyReward& r, const float& v) { r.elapseDuration = v; });
}

// Adds nothing when there is no global manager or it has no energy system; the rule's counters are
// not touched here.
void EnergyReward::Deliver() {
    auto* gm = GlobalManager::Get();
    if (auto* energy = gm ? gm->EnergySystem() : nullptr) energy->AddPlayerStockedEnergy(amount);
}
