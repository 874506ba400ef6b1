#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// The offer tag on a store tile or button: an offer text, or a countdown that falls once a second.
class OffertagHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_offerText;
    engine::Ref<engine::Text> m_timerText;
    float m_timeRemainngInSeconds = 0.0f;

    /// The offer text: the text itself, or its localisation.
    void SetOffer(const std::string& text, bool useLocalization);
    /// Starts the countdown at `seconds`: one step now, then one every second.
    void SetTimerValue(float seconds);
    /// One countdown step; at 0 the repeating step stops and the text keeps its last value.
    void RefreshTime();
    void UpdateTimertext(const std::string& text);
};
