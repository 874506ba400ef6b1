#pragma once
#include <optional>

#include "engagement/AdMediationManager.h"

/// The game's ad mediation manager: started once by the first scene's consent step with the player's age;
/// it starts the ad network's adapter when the configuration lets that network serve the player.
class KVAdMediationManager : public KVPlugins::AdMediation::AdMediationManager {
public:
    static void Initialize(float playerAge);
    /// Whether ad mediation was started in this run, and the age it was started with.
    static bool IsInitialized() { return s_age.has_value(); }
    static std::optional<float> PlayerAge() { return s_age; }
    static void ResetForTests();

    void InitializeAdSdks() override;

private:
    static inline std::optional<float> s_age;
};
