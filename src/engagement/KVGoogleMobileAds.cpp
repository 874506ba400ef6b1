/*
 * Answers whether an ad SDK has the player's consent. A question stores its parameters, refreshes
 * the consent information, shows a form if one is due and then searches the stored consent string
 * for the SDK's id. Success and failure alike end in Decide, which moves to the main thread, where
 * Decided weighs the consent status and runs the callback. The steps share the stored parameters
 * and the last decision, so a question has to store its parameters before the check starts.
 */
#include "engagement/KVGoogleMobileAds.h"

#include "engine/Debug.h"
#include "engine/core/World.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "services/AndroidDevice.h"
#include "services/ConsentService.h"

using KVUtils::Diagnostics::Debug;
using Consent = services::ConsentService;

std::unique_ptr<KVGoogleMobileAds> KVGoogleMobileAds::s_instance;

KVGoogleMobileAds& KVGoogleMobileAds::Instance() {
    if (!s_instance) s_instance = std::make_unique<KVGoogleMobileAds>();
    return *s_instance;
}

// An identifier other than Ironsource gives "-1", which the caller then searches for like a real
// id.
std::string KVGoogleMobileAds::Description(ADSDKGDPRIdentifier identifier) {
    return identifier == ADSDKGDPRIdentifier::Ironsource ? "2878" : "-1";
}

void KVGoogleMobileAds::AskConsentForIronsource(const GoogleConsentParams& params,
                                                std::function<void(bool)> callback) {
    // CheckForGoogleCMP and Decided read m_consentParams, so it must be set before the check
    // starts. The optional m_params also records that a question was asked at all.
    m_consentParams = params;
    m_params = params;
    CheckForGoogleCMP(ADSDKGDPRIdentifier::Ironsource, std::move(callback));
}

void KVGoogleMobileAds::CheckForGoogleCMP(ADSDKGDPRIdentifier identifier,
                                          std::function<void(bool)> callback) {
    Consent::RequestParameters request;
    request.TagForUnderAgeOfConsent = m_consentParams.IsMinor();
    // The debug geography is applied only along with a non-empty list of test devices; otherwise
    // the request keeps its default geography.
    if (m_consentParams.TestDeviceIds && !m_consentParams.TestDeviceIds->empty()) {
        request.debugGeography = static_cast<Consent::DebugGeography>(m_consentParams.debugGeography);
        request.TestDeviceHashedIds = *m_consentParams.TestDeviceIds;
    }
    Consent::Update(request, [this, identifier, callback](std::optional<Consent::FormError> error) {
        if (error) {
            Debug::LogFormat("KVGoogleMobileAds->OnConsentInfoUpdated->Error:{0}, ErrorCode:{1}",
                             {error->Message, error->ErrorCode});
            // A failed update still goes through Decide, so the caller gets an answer. False is
            // only the provider's part of it: with the status NotRequired the result is still
            // true.
            Decide(false, callback);
            return;
        }
        OnConsentInfoUpdated(identifier, callback);
    });
}

void KVGoogleMobileAds::OnConsentInfoUpdated(ADSDKGDPRIdentifier identifier,
                                             std::function<void(bool)> callback) {
    Consent::LoadAndShowConsentFormIfRequired([this, identifier,
                                               callback](std::optional<Consent::FormError> error) {
        if (error) {
            Debug::LogFormat("KVGoogleMobileAds->LoadAndShowConsentFormIfRequired->Error:{0}, ErrorCode:{1}",
                             {error->Message, error->ErrorCode});
            Decide(false, callback);
            return;
        }
        // Read only now, because the form has to finish before its choices can be in the
        // preferences.
        const std::string consent = ReadFromAndroidSharedPref();
        Debug::Log(
            "KVGoogleMobileAds->->LoadAndShowConsentFormIfRequired->>Consent has been gathered, "
            "IABTCF_AddtlConsent:" +
            consent);
        const std::string id = Description(identifier);
        // An empty string contains no id, so a missing activity, missing preferences or an absent
        // key all count as not provided.
        const bool provided = consent.find(id) != std::string::npos;
        Debug::LogFormat(
            "KVGoogleMobileAds->->LoadAndShowConsentFormIfRequired->>Consent has been provided?{0}, "
            "identifierValue:{1}",
            {provided, id});
        Decide(provided, callback);
    });
}

// The queued action holds its own copy of the callback and looks the instance up when it runs,
// instead of keeping this.
void KVGoogleMobileAds::Decide(bool providerAnswer, const std::function<void(bool)>& callback) {
    // The SDK may answer on its own thread; the decision and the caller's callback belong to the main one.
    KVPlugins::KVRuntarMainThreadHelper::ExecuteActionOnMainThread(
        [providerAnswer, callback] { Instance().Decided(providerAnswer, callback); });
}

void KVGoogleMobileAds::Decided(bool providerAnswer, const std::function<void(bool)>& callback) {
    {
        // Both statuses are read at decision time, so they reflect what the update and the form
        // have changed.
        const auto status = Consent::GetConsentStatus();
        const auto privacy = Consent::GetPrivacyOptionsRequirementStatus();
        if (status == Consent::ConsentStatus::NotRequired) {
            m_isConsentObtained = true;
            Debug::Log("KVGoogleMobileAds->Returning for ConsentStatus.NotRequired");
        } else if (status == Consent::ConsentStatus::Obtained &&
                   privacy == Consent::PrivacyOptionsRequirementStatus::NotRequired) {
            // The only branch where the search of the consent string decides the result.
            m_isConsentObtained = providerAnswer;
            Debug::Log(
                "KVGoogleMobileAds->Returning for ConsentStatus.Obtained && "
                "PrivacyOptionsRequirementStatus.NotRequired");
        } else {
            // Reached for the remaining status pairs, for example Obtained while privacy options
            // are required. The stored parameter decides here and providerAnswer has no effect.
            m_isConsentObtained = m_consentParams.IsConsentRequiredForNonGDPRCountries;
            Debug::LogFormat("KVGoogleMobileAds->Returning for IsConsentRequiredForNonGDPRCountries:{0}",
                             {m_isConsentObtained});
        }
        engine::Debug::Log(std::string("ad consent for the ad network: ") +
                           (m_isConsentObtained ? "obtained" : "not obtained"));
        // The member is set before the call, so a callback that asks IsConsentObtained sees the
        // new decision.
        if (callback) callback(m_isConsentObtained);
    }
}

std::string KVGoogleMobileAds::ReadFromAndroidSharedPref() {
    using KVPlugins::AndroidNativeManager;
    auto activity = AndroidNativeManager::GetContextForAndroid();
    if (!activity) {
        Debug::Log("KVGoogleMobileAds->ReadFromAndroidSharedPref->>No current activity");
        return {};
    }
    auto prefs = AndroidNativeManager::CallStatic<std::optional<KVPlugins::AndroidJavaObject>>(
        services::AndroidDevice::kPreferenceManagerClass, "getDefaultSharedPreferences", {*activity});
    if (!prefs) {
        Debug::Log("KVGoogleMobileAds->ReadFromAndroidSharedPref->>No default shared preferences");
        return {};
    }
    // The empty default covers an absent key and value_or covers a call that gives no value, so
    // both end as an empty string.
    auto text = AndroidNativeManager::CallStatic<std::optional<std::string>>(
        services::AndroidDevice::kSharedPreferencesClass, "getString",
        {*prefs, std::string(ADDITIONAL_CONSENT_KEY), std::string()});
    return text.value_or("");
}

void KVGoogleMobileAds::ResetForTests() {
    s_instance.reset();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetKVGoogleMobileAdsWithWorld(engine::World::Phase::Reset,
                                                         [] { KVGoogleMobileAds::ResetForTests(); });
}  // namespace
