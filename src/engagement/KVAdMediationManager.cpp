#include "engagement/KVAdMediationManager.h"

#include <string>

#include "plugins/foundation/Debug.h"

void KVAdMediationManager::Initialize(float playerAge) {
    s_age = playerAge;
    KVUtils::Diagnostics::Debug::Log(
        "KVAdMediationManager->>Initialize->>No ad networks on this platform, age: " +
        std::to_string(static_cast<int>(playerAge)));
}
