#pragma once
#include <functional>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Text.h"

class CurrencyContainer;

/// Asks the player to confirm a payment; paying spends the shown cost and runs the callback. The opener
/// makes sure the player can pay.
class RepairPaymentPopup : public PopUp {
public:
    std::function<void()> OnSuccessPurchase;
    engine::Ref<engine::Text> m_txtCloseMsg;
    engine::Ref<engine::Text> m_txtPopupHeader;
    engine::Ref<engine::Text> m_txtItemDesc;
    engine::Ref<CurrencyContainer> m_CurrContainer;

    void SetPopupInfo(eCurrencyType type, int amount, std::function<void()> callback);
    void CurrencyClicked();
    /// Drops the callback and closes the top popup.
    void CloseCurrentPopup();
};
