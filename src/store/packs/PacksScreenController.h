#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "store/StoreUIController.h"
#include "store/packs/TemplateForOTOPacks.h"

class PacksData;

class InformationPanel;
class PipController;
class RolloutGroup;

/// The store's packs screen "PacksScreen": the packs the player has unlocked, the contents of the one on
/// show, and its purchase for game currency (at a featured offer's discount when it has one) or as a store
/// product.
class PacksScreenController : public StoreUIController {
public:
    std::shared_ptr<PacksData> m_selectedPack;
    std::vector<TemplateForOTOPacks> m_templatesForPacks;
    float m_fontsizeForx = 0.0f;
    /// Placed behind a consumable's picture, its circles coloured for the consumable.
    engine::Ref<engine::GameObject> m_ConsumableBG;
    engine::Ref<engine::Image> m_imgConsumableBGCircle, m_imgConsumableBGHollowCircle;
    /// The backgrounds made for the pack on show; destroyed before the next contents are shown.
    std::vector<engine::Ref<engine::GameObject>> _instantiatedConsumableContainer;
    /// The objects `ScaleObjects` scales by their position.
    std::vector<engine::Ref<engine::GameObject>> m_listObjects;
    /// The screen's reel: rewound and emptied when the screen hides.
    engine::Ref<RolloutGroup> m_infiniteScroll;
    engine::Ref<engine::Text> m_nameText, m_descText, m_countText;
    engine::Ref<engine::GameObject> m_containsPanel;
    engine::Ref<engine::Text> m_containsText;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<PipController> m_pipController;

    void OnEnable() override;
    void OnDisable() override;
    void PopulateBottomBar() override;
    void OnDone() override;
    void OnBuy() override;

    void SetSelectedpack(const std::string& key);
    void PopulatePacks();
    /// The store has delivered the pack's product (its contents came with the delivery).
    void DeployItems();
    void OnSliderChange(const engine::Vector2& position);
    /// A reel tile in focus: the information panel's "Title" and "Power" from the tile.
    void OnFocus(engine::GameObject* tile);
    void OutFocus(engine::GameObject*) {}
    /// Each listed object within 2 units of the centre grows towards scale 2 there; the others take 1.
    void ScaleObjects();

    /// The discount (whole percent) of the pack's first featured-offer entry; 0 without one.
    static float FeaturedDiscount(const PacksData& pack);

private:
    bool OwnedForGood(const PacksData& pack);
    void OwnedState();
    void OnProductDelivered(std::string productId);
    void SendEvent(const char* name, const std::string& p0, const std::string& p1, const std::string& p2,
                   const CurrencyItem* paid, bool storeTail);
    bool m_subscribed = false;
    bool m_listensForDelivery = false;
};
