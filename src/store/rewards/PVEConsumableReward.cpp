/*
 * Offers consumables after a set number of outcomes in one campaign mission. Attempt records the
 * outcome and counts it when both placement and mission match; isDeliverable then reads that
 * record and the counts. The last outcome is saved with the counters, so a reloaded rule gives the
 * same answer.
 */
#include "store/rewards/PVEConsumableReward.h"

#include "core/foundations/binding/BindableType.h"

BINDABLE_TYPE(PVEConsumableReward) {
    using R = PVEConsumableReward;
    type.Implements<IReward>()
        .Field("active", &R::active)
        .Field("placement", &R::placement)
        .Field("minAttemp", &R::minAttemp)
        .Field("maxAttemp", &R::maxAttemp)
        .Field("fightNo", &R::fightNo)
        .Field("type", &R::type)
        .Field("amount", &R::amount)
        .Field("attemptCount", &R::attemptCount)
        .Field("deliveryCount", &R::deliveryCount)
        .Property<float>(
            "elapseDuration", [](const R& r) { return static_cast<float>(r.elapseDuration); },
            [](R& r, const float& v) { r.elapseDuration = v; });
}

bool PVEConsumableReward::isValid() const {
    const std::string mission = SelectedMission();
    return !mission.empty() && EqualsAnyCase(mission, fightNo);
}

// Both attempt bounds are inclusive: with minAttemp 2 and maxAttemp 4 the rule can deliver at
// attempts 2, 3 and 4, but not at 1 or 5.
bool PVEConsumableReward::isDeliverable() const {
    // An inactive rule is switched off like the other types.
    return active && EqualsAnyCase(state, placement) && minAttemp <= attemptCount &&
           attemptCount <= maxAttemp && isValid() && deliveryCount < limit;
}

void PVEConsumableReward::Attempt(const std::string& parameter) {
    // Stored even when it does not match, so an outcome at another placement makes the rule
    // undeliverable without changing its count.
    state = parameter;
    if (EqualsAnyCase(parameter, placement) && isValid()) ++attemptCount;
}

// The last outcome is kept; only the counts and the clock start over.
void PVEConsumableReward::Reset() {
    attemptCount = 0;
    deliveryCount = 0;
    elapseDuration = 0.0;
}

nlohmann::json PVEConsumableReward::Counters() const {
    return {{"attemptCount", attemptCount},
            {"deliveryCount", deliveryCount},
            {"elapseDuration", elapseDuration},
            {"state", state}};
}

void PVEConsumableReward::SetCounters(const nlohmann::json& c) {
    attemptCount = c.value("attemptCount", attemptCount);
    deliveryCount = c.value("deliveryCount", deliveryCount);
    elapseDuration = c.value("elapseDuration", elapseDuration);
    state = c.value("state", state);
}
