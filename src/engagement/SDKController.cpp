#include "engagement/SDKController.h"

#include "plugins/foundation/Debug.h"

void SDKController::Initialize() {
    if (s_instance) return;
    s_instance = std::make_unique<SDKController>();
    s_instance->Start();
}

void SDKController::Start() {
    KVUtils::Diagnostics::Debug::Log(std::string("isKVAdMediationEnabled: ") +
                                     (useKVAdMediation ? "True" : "False"));
}
