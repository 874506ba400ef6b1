/*
 * Steps a float towards its end value through a repeating invoke that cancels itself on arrival.
 * The start field doubles as the running value, so it is overwritten as the count proceeds.
 */
#include "menu/widgets/CounterIncrementDecrement.h"

ENGINE_COMPONENT(CounterIncrementDecrement) {
    type.Field("m_counterStartValue", &CounterIncrementDecrement::m_counterStartValue);
    type.Field("m_counterEndValue", &CounterIncrementDecrement::m_counterEndValue);
    type.Field("m_incrementFactor", &CounterIncrementDecrement::m_incrementFactor);
    type.Field("m_incrementSpeed", &CounterIncrementDecrement::m_incrementSpeed);
    type.Method("StartCounterAnim", &CounterIncrementDecrement::StartCounterAnim);
    type.Method("IncrementCounter", &CounterIncrementDecrement::IncrementCounter);
}

void CounterIncrementDecrement::StartCounterAnim() {
    InvokeRepeating("IncrementCounter", 0.0f, m_incrementSpeed);
}

void CounterIncrementDecrement::IncrementCounter() {
    // Equality is exact, so whole steps must land on the end value: from 0 to 3 by 1, three calls
    // add and the fourth cancels.
    if (m_counterStartValue == m_counterEndValue) {
        CancelInvoke("IncrementCounter");
        return;
    }
    m_counterStartValue += m_incrementFactor;
}
