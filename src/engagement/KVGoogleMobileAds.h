#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engagement/GoogleConsentParams.h"

/// The consent question for the ad network, over the consent SDK: updates the consent information,
/// shows the SDK's form where one is required, reads the additional-consent string the form leaves in
/// the app's default shared preferences, and decides by the consent status on the main thread. The
/// callback runs exactly once per question.
class KVGoogleMobileAds {
public:
    /// The ad SDKs the additional-consent string is searched for, with their provider ids.
    enum class ADSDKGDPRIdentifier { None = 0, Ironsource = 1 };
    static std::string Description(ADSDKGDPRIdentifier identifier);

    static constexpr const char* ADDITIONAL_CONSENT_KEY = "IABTCF_AddtlConsent";

    static KVGoogleMobileAds& Instance();

    void AskConsentForIronsource(const GoogleConsentParams& params, std::function<void(bool)> callback);
    void CheckForGoogleCMP(ADSDKGDPRIdentifier identifier, std::function<void(bool)> callback);
    void OnConsentInfoUpdated(ADSDKGDPRIdentifier identifier, std::function<void(bool)> callback);
    /// The additional-consent string of the app's default shared preferences; empty when absent.
    static std::string ReadFromAndroidSharedPref();

    const GoogleConsentParams& ConsentParams() const { return m_consentParams; }
    bool IsConsentObtained() const { return m_isConsentObtained; }
    /// The parameters of the last question, when one was asked.
    const std::optional<GoogleConsentParams>& lastParams() const { return m_params; }

    static void ResetForTests();

private:
    /// On the main thread: the decision by the consent status, then the callback.
    void Decide(bool providerAnswer, const std::function<void(bool)>& callback);
    void Decided(bool providerAnswer, const std::function<void(bool)>& callback);

    GoogleConsentParams m_consentParams;
    std::optional<GoogleConsentParams> m_params;
    bool m_isConsentObtained = false;
    static std::unique_ptr<KVGoogleMobileAds> s_instance;
};
