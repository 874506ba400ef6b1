#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engagement/GoogleConsentParams.h"

/// The single consent helper. This platform has no consent SDK, so consent is never required and every
/// request answers true, always through the main-thread queue.
class KVGoogleMobileAds {
public:
    static KVGoogleMobileAds& Instance();

    void AskConsentForIronsource(const GoogleConsentParams& params, std::function<void(bool)> callback);
    const std::optional<GoogleConsentParams>& lastParams() const { return m_params; }

    static void ResetForTests();

private:
    std::optional<GoogleConsentParams> m_params;
    static std::unique_ptr<KVGoogleMobileAds> s_instance;
};
