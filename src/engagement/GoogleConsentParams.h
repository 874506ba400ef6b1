#pragma once
#include <optional>
#include <string>
#include <vector>

/// What the consent request is asked with.
struct GoogleConsentParams {
    enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

    int PlayerAge = 0;
    int MinimumAgeForConsent = 16;
    bool IsConsentRequiredForNonGDPRCountries = false;
    std::optional<std::vector<std::string>> TestDeviceIds;
    DebugGeography debugGeography = DebugGeography::EEA;

    bool IsMinor() const { return PlayerAge < MinimumAgeForConsent; }
};
