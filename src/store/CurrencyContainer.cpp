/*
 * Shows one price by switching on the text of its currency and switching off the others.
 * ShowCurrency also records the price in m_currItem, which callers read back through
 * GetCurrencyItem, so the widget is both display and store.
 */
#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(CurrencyContainer) {
    type.Field("m_PremiumCurrencyValue", &CurrencyContainer::m_PremiumCurrencyValue)
        .Field("m_IntelCurrencyValue", &CurrencyContainer::m_IntelCurrencyValue)
        .Field("m_GrindCurrencyValue", &CurrencyContainer::m_GrindCurrencyValue);
}

void CurrencyContainer::Start() {
    // The palette holds no yellow and white yet; these are its values.
    if (m_PremiumCurrencyValue) m_PremiumCurrencyValue->color = engine::Color::yellow();
    if (m_IntelCurrencyValue) m_IntelCurrencyValue->color = engine::Color::white();
    if (m_GrindCurrencyValue) m_GrindCurrencyValue->color = engine::Color::white();
}

// Null for a currency outside the three and for a text not assigned in content, so callers test
// the result.
engine::Text* CurrencyContainer::TextFor(eCurrencyType type) const {
    switch (type) {
        case eCurrencyType::PREMIUM:
            return m_PremiumCurrencyValue.get();
        case eCurrencyType::INTEL:
            return m_IntelCurrencyValue.get();
        case eCurrencyType::GRIND:
            return m_GrindCurrencyValue.get();
    }
    return nullptr;
}

void CurrencyContainer::HideAllCurrencyContainer() {
    for (auto type : {eCurrencyType::PREMIUM, eCurrencyType::INTEL, eCurrencyType::GRIND})
        if (auto* t = TextFor(type)) t->gameObject()->SetActive(false);
}

void CurrencyContainer::ShowCurrency(eCurrencyType type, int amount, bool switchParents) {
    HideAllCurrencyContainer();
    engine::Text* shown = TextFor(type);
    if (shown) {
        shown->SetText(std::to_string(amount));
        shown->gameObject()->SetActive(true);
    }
    // Stored even when no text could be shown, because CurrencyConversionPopup charges the item it
    // reads back from here.
    SetCurrencyItem(type, amount);
    const bool known =
        type == eCurrencyType::PREMIUM || type == eCurrencyType::INTEL || type == eCurrencyType::GRIND;
    // An unknown currency leaves the parents alone; the loop below would otherwise match none of
    // them and hide all three icons.
    if (!switchParents || !known) return;
    for (auto other : {eCurrencyType::PREMIUM, eCurrencyType::INTEL, eCurrencyType::GRIND}) {
        auto* t = TextFor(other);
        auto* parent = t ? t->transform()->parent() : nullptr;
        if (parent) parent->gameObject()->SetActive(other == type);
    }
}
