#pragma once
#include <functional>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Text.h"

class CurrencyContainer;

/// The not-enough-grind or not-enough-intel popup: the missing amount and its premium price; converting
/// adds exactly the missing amount, then the callback retries the purchase.
class CurrencyConversionPopup : public PopUp {
public:
    std::function<void()> OnSuccesPurchase;
    engine::Ref<engine::Text> m_txtCloseMsg;
    engine::Ref<engine::Text> m_txtPopupHeader;
    engine::Ref<engine::Text> m_txtItemDesc;
    /// `m_txtGrindValue` or `m_txtIntelValue`: the missing amount.
    engine::Ref<engine::Text> m_txtValue;
    engine::Ref<CurrencyContainer> m_GetCurrContainer;
    CurrencyItem m_RemainingCurrency;
    /// The premium price of converting the missing amount.
    CurrencyItem m_premiumPrice;
    int m_missingAmount = 0;

    void Start() override;
    void SetPopupInfo(const CurrencyItem& price, std::function<void()> callback);
    void GetCurrencyClicked();
    /// Drops the callback and closes the top popup.
    void CloseCurrentPopup();

protected:
    /// GRIND or INTEL.
    virtual eCurrencyType Currency() const = 0;
    virtual std::string ValueText(int amount) const = 0;
    /// The store-entry name sent when premium is short.
    virtual const char* ShortEntryName() const = 0;
};

/// Analytics of a conversion step ("Sink" for the premium paid, "Source" for what it bought).
void SendKVAForCurrencyConversion(const CurrencyItem& item, const char* flow);
