/*
 * Starts ad mediation with the game's own manager and brings up the IronSource adapter if that SDK
 * is enabled for the player's age. The starting age is kept in static state, which is cleared
 * again when the world resets.
 */
#include "engagement/KVAdMediationManager.h"

#include <memory>
#include <string>

#include "engagement/KVIronSourceManager.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"

using KVPlugins::AdMediation::AdSdk;
using KVUtils::Diagnostics::Debug;

void KVAdMediationManager::Initialize(float playerAge) {
    // Set before mediation starts, so IsInitialized() and PlayerAge() already answer for code that
    // runs during start-up.
    s_age = playerAge;
    InitializeAdMediation(std::make_unique<KVAdMediationManager>(), playerAge);
}

void KVAdMediationManager::InitializeAdSdks() {
    // Uses the age from the preferences, not s_age.
    const float age = GetCurrentAgeFromPref();
    Debug::Log("KVAdMediationManager->>UsingCurrentAge: " + std::to_string(age));
    if (IsSDkEnabled(AdSdk::IRONSOURCE, age)) KVIronSourceManager::Initialize();
}

void KVAdMediationManager::ResetForTests() {
    s_age.reset();
    KVIronSourceManager::ResetForTests();
    AdMediationManager::ResetForTests();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { KVAdMediationManager::ResetForTests(); });
}  // namespace
