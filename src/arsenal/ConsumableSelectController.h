#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ButtonController;
class ConsumableData;
class OffertagHandler;

/// One consumable row of the consumable loadout: its picture, owned count, selection tick and the button
/// that buys a pack of it on the spot.
class ConsumableSelectController : public engine::Behaviour {
public:
    /// May one more consumable be selected (the screen's capacity test).
    using ShouldActivate = std::function<bool()>;

    engine::Ref<engine::Image> m_imageBG, m_outerImg, m_consumableImage;
    engine::Ref<engine::Text> m_count;
    engine::Ref<engine::Image> m_InfiniteCount;
    engine::Ref<engine::Text> m_name, m_consumableDesc, m_animText;
    TypeInfoScript::ConsumableType m_myType = TypeInfoScript::ConsumableType::NONE;
    engine::Ref<engine::Image> m_activeRing;
    engine::Ref<engine::GameObject> m_tick, m_rippleAnimGO;
    bool m_currentlySelected = false;
    engine::Ref<engine::TweenAnimation> m_ringAnimation, m_tickAnimation;
    std::vector<ShouldActivate> m_canActivateDel;
    /// The buy button with its price, and its discount or offer tag.
    engine::Ref<ButtonController> m_buyBtn;
    engine::Ref<OffertagHandler> m_offerTag;
    engine::Ref<engine::Text> m_getText;
    std::shared_ptr<ConsumableData> m_consumableData;

    bool CanActivate() const;
    void SetSelectable();
    void SetToNonSelectable();
    void ToggleActive();
    void OnAnimTickOver();
    /// The pack's price on the buy button, and the tag: the running discount ("25% OFF"), else the pricing
    /// item's offer text as a localisation key, else hidden.
    void SetUpBuyButton();
    void HideBuyButton();
    void ShowOfferTag();
    static std::shared_ptr<ConsumableData> GetConsumableData(const std::string& key,
                                                             TypeInfoScript::ConsumableType type);
    static CurrencyItem GetBuyCurrencyForItem(const ConsumableData& item);
    void OnBuy();
    /// Run when the "+N" animation has played: shows the new count and frees the buy button again.
    void IncCounter();
    void SendKVAOnAssetBuy(const CurrencyItem& price) const;
    /// Frees or holds the buy button while the "+N" animation plays: interaction, its active look and
    /// the value tween in its children.
    void SetBuyButtonActive(bool active);
    /// The pack the buy button sells for a type ("LA_ROCKETDAMAGE_4", ...).
    static std::string PackKey(TypeInfoScript::ConsumableType type);
    static std::string TypeName(TypeInfoScript::ConsumableType type);
    /// A row of the type made from the template in the grid and named by its type: picture, colours,
    /// name, description, owned count and type.
    static ConsumableSelectController* SpawnRow(engine::GameObject* rowTemplate, engine::GameObject* grid,
                                                TypeInfoScript::ConsumableType type, int owned);
};
