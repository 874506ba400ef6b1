/*
 * Binds the gold rule's fields by name and pays its reward as premium currency through the global
 * manager.
 */
#include "store/rewards/GoldReward.h"

#include "core/foundations/binding/BindableType.h"
#include "core/persistence/CurrencyItem.h"
#include "core/shared/eCurrencyType.h"
#include "core/state/GlobalManager.h"

// The reset clock is a double but is bound as a float, so a value passing through the binding is
// rounded.
BINDABLE_TYPE(GoldReward) {
    type.Implements<IReward>()
        .Field("active", &GoldReward::active)
        .Field("minTier", &GoldReward::minTier)
        .Field("maxTier", &GoldReward::maxTier)
        .Field("amount", &GoldReward::amount)
        .Field("attemptCount", &GoldReward::attemptCount)
        .Property<float>(
            "elapseDuration", [](const GoldReward& r) { return static_cast<float>(r.elapseDuration); },
            [](GoldReward& r, const float& v) { r.elapseDuration = v; });
}

void GoldReward::Deliver() {
    if (auto* gm = GlobalManager::Get()) gm->AddCurrencyItem(CurrencyItem(eCurrencyType::PREMIUM, amount));
}
