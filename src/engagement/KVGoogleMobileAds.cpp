#include "engagement/KVGoogleMobileAds.h"

#include "plugins/foundation/Debug.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"

std::unique_ptr<KVGoogleMobileAds> KVGoogleMobileAds::s_instance;

KVGoogleMobileAds& KVGoogleMobileAds::Instance() {
    if (!s_instance) s_instance = std::make_unique<KVGoogleMobileAds>();
    return *s_instance;
}

void KVGoogleMobileAds::AskConsentForIronsource(const GoogleConsentParams& params,
                                                std::function<void(bool)> callback) {
    m_params = params;
    KVUtils::Diagnostics::Debug::Log(
        std::string("AskConsentForIronsource->>No consent SDK, consent not required, minor: ") +
        (params.IsMinor() ? "True" : "False"));
    if (!callback) return;
    KVPlugins::KVRuntarMainThreadHelper::ExecuteActionOnMainThread([callback] { callback(true); });
}

void KVGoogleMobileAds::ResetForTests() {
    s_instance.reset();
}
