#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// What the consent request is asked with.
struct GoogleConsentParams {
    enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

    int PlayerAge = 0;
    int MinimumAgeForConsent = 16;
    /// The answer when the consent status decides nothing.
    bool IsConsentRequiredForNonGDPRCountries = false;
    /// Hashed ids of test devices; when non-empty the debug settings are sent.
    std::optional<std::vector<std::string>> TestDeviceIds;
    DebugGeography debugGeography = DebugGeography::EEA;

    GoogleConsentParams() = default;
    GoogleConsentParams(int playerAge, int minimumAgeForConsent, bool isConsentRequiredForNonGDPRUsers,
                        std::optional<std::vector<std::string>> testDeviceIds, DebugGeography geography)
        : PlayerAge(playerAge),
          MinimumAgeForConsent(minimumAgeForConsent),
          IsConsentRequiredForNonGDPRCountries(isConsentRequiredForNonGDPRUsers),
          TestDeviceIds(std::move(testDeviceIds)),
          debugGeography(geography) {}

    bool IsMinor() const { return PlayerAge < MinimumAgeForConsent; }
};
