#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"

/// The scene's popup service: opens popups from named templates under the canvas's "Viewport", keeps them
/// on a history and closes the most recent one. Also routes a missing currency to the popup that offers it.
class PopupController : public engine::Behaviour {
public:
    static constexpr const char* kTutorialPopup = "FTUETutorialPopUp";
    static constexpr const char* kBackKeyLockedPopup = "TierUnlockedPopUp_2(Clone)";
    /// Premium-conversion tables by tier 1..10 (amount of the currency one premium unit buys).
    static constexpr int kDefaultIntelConversion[10] = {46, 97, 158, 292, 438, 656, 747, 1112, 1123, 1685};
    static constexpr int kDefaultGrindConversion[10] = {154, 166, 166, 247, 412, 671, 1010, 1503, 2274, 3418};

    std::vector<engine::Ref<engine::GameObject>> m_Popups;
    std::vector<engine::Ref<engine::GameObject>> popUpHistory;
    engine::Ref<engine::GameObject> m_UICanvas;
    float m_TimeforIntialTransition = 0.15f;
    engine::Ref<engine::GameObject> m_walletHeader;

    static PopupController* Instance() { return s_instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    /// Opens a copy of the template named `name` (exactly); nullptr when the scene has none.
    PopUp* ActivatePopup(const std::string& name, engine::GameObject* parent = nullptr,
                         SlideFrom slide = SlideFrom::RIGHTSIDE);
    /// Closes the most recent popup.
    void DeactivatePopup();
    /// Closes that open popup wherever it is in the history.
    void ClosePopup(engine::GameObject* popup);
    /// Destroys the oldest closed popup whose slide has ended (reached by name from DeactivatePopup).
    void DestroyPopup();
    void HideAllPopups();
    void ActivateInsufficientCurrencyPopup(const CurrencyItem& item, std::function<void()> callFunction,
                                           bool fromPopup);
    /// Premium price of the shortfall between the price and the wallet.
    CurrencyItem AlgoCurrencyConversion(const CurrencyItem& item) const;
    /// The conversion table of the currency: the pricing override, else the built-in table.
    std::vector<int> GetBackendGrindConversionValues(eCurrencyType type) const;

private:
    engine::Routine CheckForMissionIconAnimation();
    static int WalletAmount(eCurrencyType type);
    /// Closes a popup taken off the history: slides it out, then destroys it.
    void CloseTaken(engine::GameObject* top);

    static inline engine::Ref<PopupController> s_instance;
    std::deque<engine::Ref<engine::GameObject>> m_closing;
};
