#pragma once
#include "engine/Engine.h"

/// A counter that steps by a fixed amount at a fixed interval until it meets its end value exactly.
class CounterIncrementDecrement : public engine::Behaviour {
public:
    /// The current value.
    float m_counterStartValue = 0.0f;
    float m_counterEndValue = 0.0f;
    float m_incrementFactor = 1.0f;
    /// Seconds between steps.
    float m_incrementSpeed = 0.1f;

    void StartCounterAnim();
    void IncrementCounter();
    float GetCounterValue() const { return m_counterStartValue; }
};
