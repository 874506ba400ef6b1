/*
 * Keeps one process-wide consent record behind a mutex; staging calls write it, and the update and
 * form requests read it. Both requests copy what they need under the lock and run the callback
 * after releasing it. Showing a form can itself change the record, moving a required consent to
 * obtained.
 */
#include "services/ConsentService.h"

#include <mutex>

#include "engine/core/World.h"
#include "services/AndroidDevice.h"

namespace services {
namespace {

struct ConsentState {
    std::mutex mutex;
    ConsentService::ConsentStatus status = ConsentService::ConsentStatus::NotRequired;
    ConsentService::PrivacyOptionsRequirementStatus privacy =
        ConsentService::PrivacyOptionsRequirementStatus::NotRequired;
    std::optional<ConsentService::FormError> updateError, formError;
    std::optional<std::string> formAnswer;
    std::optional<ConsentService::RequestParameters> lastRequest;
    int formsShown = 0;
};

ConsentState& TheConsent() {
    static ConsentState s;
    // Registered on the first use of the record, once, so the staged state is cleared in the
    // world's Reset phase.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { ConsentService::Reset(); });
    return s;
}

}  // namespace

void ConsentService::Update(const RequestParameters& request, const Callback& onUpdated) {
    std::optional<FormError> error;
    {
        auto& s = TheConsent();
        std::lock_guard lock(s.mutex);
        s.lastRequest = request;
        // Copied, not consumed: a staged error fails each later update until it is replaced or
        // reset. The request above is recorded even then.
        error = s.updateError;
    }
    // The lock is released by now, because the mutex is not recursive and a callback may query
    // this service.
    if (onUpdated) onUpdated(error);
}

void ConsentService::LoadAndShowConsentFormIfRequired(const Callback& onDone) {
    std::optional<FormError> error;
    std::optional<std::string> answer;
    {
        auto& s = TheConsent();
        std::lock_guard lock(s.mutex);
        error = s.formError;
        // With status Required and an answer staged, the first call raises formsShown from 0 to 1
        // and leaves Obtained, so a second call shows nothing. Without an answer the form still
        // counts, but the status stays Required and the next call shows it again. A staged error
        // skips both.
        if (!error && s.status == ConsentStatus::Required) {
            ++s.formsShown;
            answer = s.formAnswer;
            if (answer) s.status = ConsentStatus::Obtained;
        }
    }
    // Written before the callback, so the callback can already read the new preference.
    if (answer) AndroidDevice::SetDefaultSharedPreference("IABTCF_AddtlConsent", *answer);
    if (onDone) onDone(error);
}

ConsentService::ConsentStatus ConsentService::GetConsentStatus() {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    return s.status;
}
ConsentService::PrivacyOptionsRequirementStatus ConsentService::GetPrivacyOptionsRequirementStatus() {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    return s.privacy;
}
void ConsentService::SetConsentStatus(ConsentStatus status) {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    s.status = status;
}
void ConsentService::SetPrivacyOptionsRequirementStatus(PrivacyOptionsRequirementStatus status) {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    s.privacy = status;
}
void ConsentService::SetUpdateError(std::optional<FormError> error) {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    s.updateError = std::move(error);
}
void ConsentService::SetFormError(std::optional<FormError> error) {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    s.formError = std::move(error);
}
// Changes no status by itself; the answer waits until a required form is shown.
void ConsentService::SetFormAnswer(const std::string& additionalConsent) {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    s.formAnswer = additionalConsent;
}
std::optional<ConsentService::RequestParameters> ConsentService::LastRequest() {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    return s.lastRequest;
}
int ConsentService::FormsShown() {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    return s.formsShown;
}
// Clears everything under one lock, so no reader sees a half-reset record. A preference already
// written by a form is not removed here.
void ConsentService::Reset() {
    auto& s = TheConsent();
    std::lock_guard lock(s.mutex);
    s.status = ConsentStatus::NotRequired;
    s.privacy = PrivacyOptionsRequirementStatus::NotRequired;
    s.updateError.reset();
    s.formError.reset();
    s.formAnswer.reset();
    s.lastRequest.reset();
    s.formsShown = 0;
}

}  // namespace services
