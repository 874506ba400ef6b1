#include "engagement/SDKController.h"

#include "engine/core/World.h"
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

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetSDKControllerWithWorld(engine::World::Phase::Reset,
                                                     [] { SDKController::ResetForTests(); });
}  // namespace
