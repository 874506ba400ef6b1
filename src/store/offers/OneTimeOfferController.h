#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AppStore.h"
#include "store/packs/TemplateForOTOPacks.h"

class OfferManager;
class OneTimeOfferUIItem;
class PacksData;
class PipController;
class PlayerProfile;

/// The offer popup "OneTimeOfferPopUp": the offer manager's pack with its contents and discounted price.
/// A one-time offer (after a won mission) asks again before it is declined; a featured offer closes at
/// once, and closing it starts the waiting time before the next featured offer.
class OneTimeOfferController : public PopUp {
public:
    engine::Vector2 m_singleInfoBtnLocation;
    float m_fontsizeForx = 0.0f;
    std::vector<TemplateForOTOPacks> m_templatesForPacks;
    OfferManager* m_manager = nullptr;
    /// Scene references the popup's logic does not use.
    engine::Ref<OneTimeOfferUIItem> m_uiItem;
    engine::Ref<engine::GameObject> m_parentContentPanel;
    engine::Ref<engine::Text> m_itemName, m_itemThreat, m_count;
    engine::Ref<engine::GameObject> m_yesNoBody;
    engine::Ref<engine::Text> m_yesNoBodyTxt;
    engine::Ref<engine::GameObject> m_body;
    engine::Ref<engine::Button> m_yesBtn, m_noBtn, m_doneBtn, m_discBtn, m_BuyBtn;
    engine::Ref<engine::GameObject> m_purchasedBtn;
    engine::Ref<PipController> m_pipController;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    engine::Ref<engine::GameObject> m_infoButton, m_infoContainer;
    engine::Ref<engine::Text> m_infoBody, m_infoHeading;
    /// Placed behind a consumable's picture, as on the packs screen.
    engine::Ref<engine::GameObject> m_ConsumableBG;
    engine::Ref<engine::Image> m_imgConsumableBGCircle, m_imgConsumableBGHollowCircle;
    engine::Ref<engine::Text> _headerTxt;
    /// Featured-offer mode; set by the offer manager before the popup first runs.
    bool isbNotOneTimeOffer = false;
    /// The store product of a pack sold as one, looked up with the buttons.
    std::optional<services::AppStore::Product> m_item;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PopulateItems(const PacksData& pack);
    void EnableNormalPopup();
    void EnableAlternatePopup();
    void OnBuyButtonClicked();
    /// The store has delivered the pack's product (its contents were granted with the delivery).
    void DeployItems();
    void OnDoneClicked();
    void OnYesClicked();
    void OnNoClicked();
    void OnInfoButton(engine::GameObject* button);
    /// A tile carrying a `OneTimeOfferUIItem` came into focus: its item's name and threat texts.
    void OnFocus(engine::GameObject* tile);
    void OutOfFocus(engine::GameObject*) {}
    static bool ISActiveConusmableType(TypeInfoScript::ConsumableType type);
    void SetNameAndCount(const PackItem& item);
    void SetThreatOnly(const PackItem& item);
    void SendKVAOTOPopupEvent(int action);

    /// The first non-zero amount of the pack's cost less the discount in percent, truncated.
    static CurrencyItem DiscountedPrice(const PacksData& pack, float discount);
    static std::string GetDescForConsumable(TypeInfoScript::ConsumableType type);

private:
    const PacksData* Pack() const;
    bool OwnedForGood() const;
    void ClosePopup();
    void OnProductDelivered(std::string productId);
    /// The price text of the pack: its store product's price text, else its first non-zero cost.
    std::string PriceText(float discount) const;

    std::vector<engine::Ref<engine::GameObject>> m_infoButtons;
    bool m_subscribed = false;
};
