/*
 * Loads the reward document as a RewardPreference, applies its limits and passes its five rule
 * lists to the cache update, each under its own file name. Awake runs this once for the component;
 * Apply is static, so it can also run without one.
 */
#include "engagement/InitiateADRewards.h"

#include "core/foundations/binding/ObjectExtensions.h"
#include "core/foundations/binding/iCDN.h"
#include "plugins/foundation/Debug.h"
#include "store/rewards/RewardPreference.h"

ENGINE_COMPONENT(InitiateADRewards) {
    type.Field("DestroyOnComplete", &InitiateADRewards::DestroyOnComplete);
}

void InitiateADRewards::Awake() {
    Apply();
    // The result of Apply is ignored here, so the object is destroyed even when the document could
    // not be read.
    if (DestroyOnComplete) Destroy(gameObject());
}

bool InitiateADRewards::Apply() {
    iCDN cdn;
    std::shared_ptr<RewardPreference> preference;
    const BindingValue read = cdn.GetObject(kDocument, &BindableType::Of<RewardPreference>());
    // A failed conversion and a null result are treated alike, and both return before a cache file
    // is touched.
    if (!binding::Bind<std::shared_ptr<RewardPreference>>::FromValue(read, preference) || !preference) {
        KVUtils::Diagnostics::Debug::Log("cache: preference is null");
        return false;
    }
    // Must stay ahead of the updates below, so that anything it changes in the lists reaches the
    // cache.
    preference->ApplyLimits();
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(preference->goldRewards, "FreeGolds.bin");
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(preference->energyRewards, "FreeEnergy.bin");
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(preference->multiplierRewards, "RewardMultiplier.bin");
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(preference->pveConsumableRewards,
                                                      "PVEConsumableReward.bin");
    ObjectExtensions::CheckHASHAndUpdateObjectInCache(preference->pvpConsumableRewards,
                                                      "PVPConsumableReward.bin");
    return true;
}
