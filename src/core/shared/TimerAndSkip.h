/*
 * Pairs a wait with its skip price and lists both for JSON.
 */
#pragma once
#include <tuple>

#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/JsonRecord.h"

/// A waiting time in whole seconds and the price of skipping it.
class TimerAndSkip {
public:
    int m_timeInSeconds = 0;
    CurrencyHolder m_costToSkip;

    int TimeInSeconds() const { return m_timeInSeconds; }
    // Stores the number as given, without a range check.
    void SetTimeInSeconds(int v) { m_timeInSeconds = v; }
    // Returns a reference to the member, so a later SetCostToSkip shows through it.
    const CurrencyHolder& CostToSkip() const { return m_costToSkip; }
    void SetCostToSkip(const CurrencyHolder& v) { m_costToSkip = v; }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_timeInSeconds", &TimerAndSkip::m_timeInSeconds),
                               JsonField("m_costToSkip", &TimerAndSkip::m_costToSkip));
    }
};
