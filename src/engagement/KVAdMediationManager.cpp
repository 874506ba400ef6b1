#include "engagement/KVAdMediationManager.h"

#include <memory>
#include <string>

#include "plugins/foundation/Debug.h"

using KVPlugins::AdMediation::AdSdk;
using KVUtils::Diagnostics::Debug;

void KVAdMediationManager::Initialize(float playerAge) {
    s_age = playerAge;
    InitializeAdMediation(std::make_unique<KVAdMediationManager>(), playerAge);
}

void KVAdMediationManager::InitializeAdSdks() {
    const float age = GetCurrentAgeFromPref();
    Debug::Log("KVAdMediationManager->>UsingCurrentAge: " + std::to_string(age));
    // The ad network's adapter registers itself when it is created; this build has none of its own.
    if (IsSDkEnabled(AdSdk::IRONSOURCE, age))
        Debug::Log("KVAdMediationManager->>IRONSOURCE is eligible; its adapter registers when it starts");
}

void KVAdMediationManager::ResetForTests() {
    s_age.reset();
    AdMediationManager::ResetForTests();
}
