/*
 * Shows an offer text and a countdown. SetTimerValue stores the seconds and starts the repeating
 * RefreshTime, which counts down, rewrites the text and cancels itself at the end.
 */
#include "store/OffertagHandler.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/StringOperations.h"

ENGINE_COMPONENT(OffertagHandler) {
    type.Field("m_offerText", &OffertagHandler::m_offerText)
        .Field("m_timerText", &OffertagHandler::m_timerText)
        .Field("m_timeRemainngInSeconds", &OffertagHandler::m_timeRemainngInSeconds);
    type.Method("RefreshTime", &OffertagHandler::RefreshTime);
}

void OffertagHandler::SetOffer(const std::string& text, bool useLocalization) {
    if (m_offerText) m_offerText->SetText(useLocalization ? LocalizationManager::GetTranslation(text) : text);
}

void OffertagHandler::SetTimerValue(float seconds) {
    m_timeRemainngInSeconds = seconds;
    // Without this, a second call would leave two repeats running and the countdown would fall by
    // two each second.
    CancelInvoke("RefreshTime");
    RefreshTime();
    // The step above has already run, so a start of 1 or less is over and no repeat begins.
    if (m_timeRemainngInSeconds > 0.0f) InvokeRepeating("RefreshTime", 1.0f, 1.0f);
}

void OffertagHandler::RefreshTime() {
    // Counts down before showing: a start of 3 shows 2 at once, then 1 a second later, and the
    // next step stops.
    m_timeRemainngInSeconds -= 1.0f;
    if (m_timeRemainngInSeconds > 0.0f) {
        UpdateTimertext(GeneralUtils::StringOperations::ConvertToTimeString(m_timeRemainngInSeconds, 0));
        return;
    }
    CancelInvoke();
}

void OffertagHandler::UpdateTimertext(const std::string& text) {
    if (m_timerText) m_timerText->SetText(text);
}
