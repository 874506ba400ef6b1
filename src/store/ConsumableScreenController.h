#pragma once
#include <memory>
#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class ConsumableData;

class InformationPanel;

/// The store's consumables screen: the packs of one consumable kind in the bar, the selected pack shown
/// with the player's owned count out of 999 and bought with game currency.
class ConsumableScreenController : public StoreUIController {
public:
    /// The owned count of a kind never exceeds this.
    static constexpr int kMaxOwned = 999;

    engine::Ref<engine::Text> m_consumableCount;
    engine::Ref<engine::Image> m_consumableIcon;
    engine::Ref<engine::Image> m_bgImage;
    std::shared_ptr<ConsumableData> m_selectedpack;
    engine::Ref<engine::Text> m_desc;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<engine::GameObject> hasEquiped;
    engine::Ref<engine::Text> hasEquipedTxt;
    engine::Ref<engine::Image> ring;

    void OnEnable() override;
    void OnDisable() override;
    /// Take the place of the base's steps: this screen never becomes current and leaves the back key to
    /// the store.
    void Start() override {}
    void Update() override {}
    void PopulateBottomBar() override;
    void OnDone() override { StoreUIController::OnDone(); }
    void OnBuy() override;

    void SetSelctedConsumablePack(const std::string& key);
    void UpdateContent(const ConsumableData& pack);
    /// Whether the whole pack still fits under the cap of owned consumables.
    bool CanHold(const ConsumableData& pack);
    static std::string GetDescKey(TypeInfoScript::ConsumableType kind);
    void SendKVA(const std::string& key, bool locked);
    void SendKVABuyClickEvent(const std::string& key, bool locked);
    void SendKVAOnAssetBuy(const CurrencyItem& price);
    static bool ISActiveConusmableType(TypeInfoScript::ConsumableType kind);
    static bool isConumableItemActive(TypeInfoScript::ConsumableType kind);

private:
    UIManager* Menu() const { return UI(); }
    bool m_subscribed = false;
};
