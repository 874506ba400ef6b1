/*
 * Offers extra grind for one mission. The rule counts attempts against a shared limit, and
 * delivery raises the selected mission's own reward instead of paying the player directly.
 */
#include "store/rewards/MultiplierReward.h"

#include "core/foundations/binding/BindableType.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionData.h"

BINDABLE_TYPE(MultiplierReward) {
    type.Implements<IReward>()
        .Field("active", &MultiplierReward::active)
        .Field("fightNo", &MultiplierReward::fightNo)
        .Field("amount", &MultiplierReward::amount)
        .Field("attemptCount", &MultiplierReward::attemptCount)
        .Field("baseGrind", &MultiplierReward::baseGrind)
        .Property<float>(
            "elapseDuration", [](const MultiplierReward& r) { return static_cast<float>(r.elapseDuration); },
            [](MultiplierReward& r, const float& v) { r.elapseDuration = v; });
}

// The empty check keeps a rule with an empty fightNo from matching when no mission is selected.
bool MultiplierReward::isValid() const {
    const std::string mission = SelectedMission();
    return !mission.empty() && EqualsAnyCase(mission, fightNo);
}

void MultiplierReward::Reset() {
    attemptCount = 0;
    elapseDuration = 0.0;
}

void MultiplierReward::Deliver() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_CurrentSelectedMission) return;
    // Only the part above the base is added: amount 1.5 with baseGrind 200 gives 0.5 x 200 = 100
    // grind. The cast drops any fraction.
    const int grind = static_cast<int>((amount - 1.0f) * baseGrind);
    gm->m_CurrentSelectedMission->MissionReward().CurrencyReward().AddCurrency(CurrencyHolder(grind, 0, 0));
}

nlohmann::json MultiplierReward::Counters() const {
    return {{"attemptCount", attemptCount}, {"elapseDuration", elapseDuration}};
}

// A key missing from the saved object keeps the rule's current value.
void MultiplierReward::SetCounters(const nlohmann::json& c) {
    attemptCount = c.value("attemptCount", attemptCount);
    elapseDuration = c.value("elapseDuration", elapseDuration);
}
