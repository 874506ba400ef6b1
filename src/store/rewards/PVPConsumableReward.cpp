/*
 * Offers consumables when the number of PvP outcomes at a placement reaches a drawn target.
 * Initialize draws one target per placement, Attempt counts towards it, and Claim marks the rule
 * for a new draw, which the next Initialize makes.
 */
#include "store/rewards/PVPConsumableReward.h"

#include <algorithm>

#include "core/foundations/binding/BindableType.h"
#include "engine/math/Random.h"
#include "plugins/foundation/Debug.h"

BINDABLE_TYPE(PVPConsumableReward) {
    using R = PVPConsumableReward;
    type.Implements<IReward>()
        .Field("active", &R::active)
        .Field("placement", &R::placement)
        .Field("min", &R::min)
        .Field("max", &R::max)
        .Field("buffer", &R::buffer)
        .Field("type", &R::type)
        .Field("amount", &R::amount)
        .Field("isInited", &R::isInited)
        .Field("attemptCount", &R::attemptCount)
        .Field("deliveryCount", &R::deliveryCount)
        .Field("deliveryTarget", &R::deliveryTarget)
        .Property<float>(
            "elapseDuration", [](const R& r) { return static_cast<float>(r.elapseDuration); },
            [](R& r, const float& v) { r.elapseDuration = v; });
}

// Needs an exact match: with a target of 5 the rule can deliver at attempt 5 and no longer at
// attempt 6.
bool PVPConsumableReward::isDeliverable() const {
    // An inactive rule is switched off like the other types.
    return active && attemptCount == deliveryTarget && deliveryCount < limit;
}

void PVPConsumableReward::DrawTarget() {
    // Equal bounds skip the random call: min and max 3 with buffer 2 always give 5.
    deliveryTarget = (max == min ? min : engine::Random::Range(min, max)) + buffer;
    attemptCount = 0;
    isInited = true;
}

// Works on the whole list, whichever rule it is called on, and starts a new round for each PvP
// rule in it.
void PVPConsumableReward::Initialize(const List& rules) {
    std::vector<std::string> handled;
    for (const auto& rule : rules) {
        auto* r = dynamic_cast<PVPConsumableReward*>(rule.get());
        if (!r) {
            KVUtils::Diagnostics::Debug::Log(
                "PVPConsumableReward: a rule of another type in the list; skipped");
            continue;
        }
        // A placement seen earlier already has its shared target; drawing again would split the
        // group.
        if (std::find(handled.begin(), handled.end(), r->placement) != handled.end()) continue;
        r->DrawTarget();
        for (const auto& other : rules) {
            auto* o = dynamic_cast<PVPConsumableReward*>(other.get());
            if (!o || o->placement != r->placement) continue;
            // This call clears the attempts and marks the rule as initialised; its own draw is
            // then replaced. The loop also redraws r itself, but r is the first of its group, so
            // the later rules copy its final target.
            o->DrawTarget();
            o->deliveryTarget = r->deliveryTarget;
        }
        handled.push_back(r->placement);
    }
}

void PVPConsumableReward::Attempt(const std::string& parameter) {
    if (EqualsAnyCase(parameter, placement)) ++attemptCount;
}

// Only a true flag counts as a delivery; either value ends the round and asks for a new target.
void PVPConsumableReward::Claim(bool cancel) {
    if (cancel) ++deliveryCount;
    isInited = false;
}

void PVPConsumableReward::Reset() {
    DrawTarget();
    deliveryCount = 0;
    elapseDuration = 0.0;
}

nlohmann::json PVPConsumableReward::Counters() const {
    return {{"attemptCount", attemptCount},
            {"deliveryCount", deliveryCount},
            {"deliveryTarget", deliveryTarget},
            {"isInited", isInited},
            {"elapseDuration", elapseDuration}};
}

// Restoring the target and isInited lets a rebuilt list continue the round in progress instead of
// drawing again.
void PVPConsumableReward::SetCounters(const nlohmann::json& c) {
    attemptCount = c.value("attemptCount", attemptCount);
    deliveryCount = c.value("deliveryCount", deliveryCount);
    deliveryTarget = c.value("deliveryTarget", deliveryTarget);
    isInited = c.value("isInited", isInited);
    elapseDuration = c.value("elapseDuration", elapseDuration);
}
