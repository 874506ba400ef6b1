#pragma once
#include <string>

#include "core/persistence/CurrencyHolder.h"

/// A holder's amount in one currency, picked by type, and the currency's id in analytics events: the one
/// place that maps a currency type onto the holder's three fields. A type outside the three (content may
/// carry any number) has no balance.
class CurrencyByType {
public:
    /// The amount in one currency; 0 for a type outside the three.
    static int Balance(const CurrencyHolder& holder, eCurrencyType type);
    /// The amount in one currency to change in place; nullptr for a type outside the three.
    static int* BalanceField(CurrencyHolder& holder, eCurrencyType type);
    /// Sets the amount in one currency; a type outside the three changes nothing.
    static void SetBalance(CurrencyHolder& holder, eCurrencyType type, int value);
    /// At least the item's amount in the item's currency; false for a type outside the three.
    static bool Covers(const CurrencyHolder& holder, const CurrencyItem& item);
    /// The currency's id in analytics events: "3" premium, "2" intel, "1" grind; empty outside the three.
    static std::string AnalyticsId(eCurrencyType type);
};
