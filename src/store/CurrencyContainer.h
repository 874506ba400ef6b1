#pragma once
#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// The price widget: one amount in one currency; each text's parent holds that currency's icon.
class CurrencyContainer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_PremiumCurrencyValue;
    engine::Ref<engine::Text> m_IntelCurrencyValue;
    engine::Ref<engine::Text> m_GrindCurrencyValue;
    CurrencyItem m_currItem;

    void Start() override;
    /// Shows the amount in its currency's text; with `switchParents` only that currency's icon shows.
    void ShowCurrency(eCurrencyType type, int amount, bool switchParents);
    void HideAllCurrencyContainer();
    void SetCurrencyItem(eCurrencyType type, int amount) { m_currItem = CurrencyItem(type, amount); }
    const CurrencyItem& GetCurrencyItem() const { return m_currItem; }

private:
    engine::Text* TextFor(eCurrencyType type) const;
};
