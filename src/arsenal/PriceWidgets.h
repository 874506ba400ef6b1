#pragma once
#include <vector>

#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrencyItem.h"

class CurrencyContainer;

/// Prices shown on the arsenal's purchase buttons: each price widget sits on a button that may carry a
/// currency priority list.
class PriceWidgets {
public:
    /// The priority list on the widget's button (the widget's object or a parent); `fallback` without one.
    static std::vector<eCurrencyType> Priority(const CurrencyContainer* widget,
                                               const std::vector<eCurrencyType>& fallback);
    /// The first currency of the cost, in the button's priority order, whose amount is above 0; the widget
    /// shows and keeps it with that currency's own icon.
    static CurrencyItem Show(const CurrencyHolder& cost, CurrencyContainer* widget,
                             const std::vector<eCurrencyType>& fallback);
    /// Shows and keeps the price in the widget, with that currency's own icon.
    static void Show(const CurrencyItem& price, CurrencyContainer* widget);
};
