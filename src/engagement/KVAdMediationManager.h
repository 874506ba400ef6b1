#pragma once
#include <optional>

/// The game's ad mediation. This platform has no ad networks: starting it records the player's age.
class KVAdMediationManager {
public:
    static void Initialize(float playerAge);
    static bool IsInitialized() { return s_age.has_value(); }
    static std::optional<float> PlayerAge() { return s_age; }
    static void ResetForTests() { s_age.reset(); }

private:
    static inline std::optional<float> s_age;
};
