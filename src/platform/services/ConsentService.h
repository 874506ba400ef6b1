#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// The desktop stand-in for the user-messaging consent SDK. It answers an information update and a
/// form request with the consent status and privacy-options status that a test (or the executable)
/// stages; a staged error makes the update or the form fail. Answers come at once, on the caller's thread.
class ConsentService {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
    enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

    struct FormError {
        int ErrorCode = 0;
        std::string Message;
    };
    struct RequestParameters {
        bool TagForUnderAgeOfConsent = false;
        /// Present only when test devices are given.
        std::optional<DebugGeography> debugGeography;
        std::vector<std::string> TestDeviceHashedIds;
    };
    using Callback = std::function<void(std::optional<FormError>)>;

    static void Update(const RequestParameters& request, const Callback& onUpdated);
    static void LoadAndShowConsentFormIfRequired(const Callback& onDone);
    static ConsentStatus GetConsentStatus();
    static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();

    // ---- staging ----
    static void SetConsentStatus(ConsentStatus status);
    static void SetPrivacyOptionsRequirementStatus(PrivacyOptionsRequirementStatus status);
    static void SetUpdateError(std::optional<FormError> error);
    static void SetFormError(std::optional<FormError> error);
    /// What a shown form leaves: status Obtained and this additional-consent text in the app's
    /// default shared preferences.
    static void SetFormAnswer(const std::string& additionalConsent);

    static std::optional<RequestParameters> LastRequest();
    static int FormsShown();
    static void Reset();
};

}  // namespace services
