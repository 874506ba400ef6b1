#pragma once
#include <memory>
#include <string>

#include "menu/popups/DoneButtonPopup.h"
#include "services/AppStore.h"

class PacksData;

/// The starter-pack popup: the store product's price text, its discount and the offer's countdown; buy
/// asks the store for the product. The store's delivery grants the pack; the popup then closes.
class PackPopUp : public DoneButtonPopup {
public:
    static constexpr const char* kDiscountVariable = "KEY_GAMEVAR_DISCOUNT_SP";

    std::shared_ptr<PacksData> m_selectedPack;
    std::optional<services::AppStore::Product> m_item;
    engine::Ref<engine::Text> m_currency;
    engine::Ref<engine::Text> m_discount;
    engine::Ref<engine::Text> m_timer;
    engine::Ref<engine::GameObject> m_loadingIndicator;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void OnInit();
    void BuyButton();
    /// The product was delivered (and granted by the store): the offer ends and the popup closes.
    void PurchaseSuccessful();
    void StartPackTimerOver();
    void OnStarterPackClicked() {}
};
