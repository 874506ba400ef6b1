/*
 * Publishes the component as the current instance in Awake, then reports from Start that the data
 * is ready, which hands control to the global manager.
 */
#include "core/state/AssetBundleManager.h"

#include "core/state/GlobalManager.h"
#include "plugins/foundation/Debug.h"

void AssetBundleManager::Awake() {
    s_instance = this;
}

void AssetBundleManager::Start() {
    CanShowError = false;
    KVUtils::Diagnostics::Debug::Log(std::string("Not Assetbundle shouldUseLocal=") +
                                     (shouldUseLocal ? "True" : "False"));
    // The manager is looked up at this moment, so it must already exist; otherwise an error is
    // logged and DataWarehouseReady is not called.
    if (auto* gm = GlobalManager::Get())
        gm->DataWarehouseReady();
    else
        engine::Debug::LogError("AssetBundleManager: no GlobalManager in the scene");
}

ENGINE_COMPONENT(AssetBundleManager) {
    type.Field("shouldUseLocal", &AssetBundleManager::shouldUseLocal)
        .Field("localABPath", &AssetBundleManager::localABPath)
        .Field("localABVersion", &AssetBundleManager::localABVersion);
}
