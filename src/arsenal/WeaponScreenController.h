#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/WeaponData.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class InformationPanel;
class StarRating;
class WeaponContainer;

/// The store's weapon screen: the weapons of one group as tabs of the bottom bar, the selected one with
/// its turning model, power and attributes, bought with game currency or sent to the upgrade screen.
class WeaponScreenController : public StoreUIController {
public:
    /// The catalogue record of the weapon shown (without upgrades).
    std::shared_ptr<WeaponData> m_selectedWeapon;
    std::string m_lastSpawnedModel;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<StarRating> m_StarRating;
    engine::Ref<engine::Text> m_weaponDesc;
    engine::Ref<engine::GameObject> m_maxText, m_threatRatingMax, m_maxedText;
    engine::Ref<engine::Text> m_requiredLvl;
    engine::Ref<engine::GameObject> UnlockPanel;
    /// The price the buy button shows; a press charges it (less a running discount, as shown).
    CurrencyItem m_shownPrice;

    void OnEnable() override;
    void OnDisable() override;
    void PopulateBottomBar() override;
    void OnDone() override { StoreUIController::OnDone(); }
    void OnBuy() override;

    void SetSelectedWeapon(const std::string& weaponKey);
    void RefreshBottombar();
    /// The bar's press: shows the weapon unless it is the one shown.
    void SetWeaponFromButton(const std::string& weaponKey);
    void OnUpgradeWeapon();
    void OnFulScreenWeapon();

    /// The selected group's weapons the store offers, in catalogue order.
    std::vector<std::shared_ptr<WeaponData>> WeaponList();

private:
    engine::Routine LoadMesh(std::string modelName, std::string weaponKey);
    void FillTab(WeaponContainer& tab, const WeaponData& weapon, bool refresh);
    bool GetsOfferMark(const WeaponData& weapon, bool refresh);
    void SetInfoPanel(const WeaponData& weapon, int power, bool owned);
    void SetStoreInteractable(bool on);
    void SendSubMenuEvent(const std::string& action);
    void SendAssetBuy(const CurrencyItem& price);
    bool m_subscribed = false;
};
