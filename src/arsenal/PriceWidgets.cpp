/*
 * Chooses the single currency to show for a cost from the priority list found at the widget's
 * button, then passes it to the widget.
 */
#include "arsenal/PriceWidgets.h"

#include "menu/services/UIManager.h"
#include "store/CurrencyContainer.h"
#include "store/CurrencyPriority.h"

std::vector<eCurrencyType> PriceWidgets::Priority(const CurrencyContainer* widget,
                                                  const std::vector<eCurrencyType>& fallback) {
    const auto* list = widget ? widget->gameObject()->GetComponentInParent<CurrencyPriority>(true) : nullptr;
    return list ? list->LstCurrencyPriority : fallback;
}

CurrencyItem PriceWidgets::Show(const CurrencyHolder& cost, CurrencyContainer* widget,
                                const std::vector<eCurrencyType>& fallback) {
    const CurrencyItem price = UIManager::GetCurrencyItem(cost, Priority(widget, fallback));
    Show(price, widget);
    // The chosen price is returned even when there is no widget to show it, so a caller can still
    // use it.
    return price;
}

void PriceWidgets::Show(const CurrencyItem& price, CurrencyContainer* widget) {
    if (widget) widget->ShowCurrency(price.type, price.value, true);
}
