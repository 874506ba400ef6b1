/*
 * Runs the offer popup for both one-time and featured offers: it lays out the pack's contents,
 * shows the price, sells the pack and reports the player's choices to analytics. The pack and
 * discount are read live from OfferManager, so they must be set before Start. The buttons have two
 * states, the offer itself and a yes/no question before an unbought one-time offer is given up.
 * Packs priced in game currency are granted here, while store products report back later through
 * ProductGranted. OnDestroy starts the countdown to the next featured offer.
 */
#include "store/offers/OneTimeOfferController.h"

#include <algorithm>
#include <cmath>

#include "arsenal/PacksData.h"
#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/Debug.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/PipController.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/AndroidUtil.h"
#include "plugins/foundation/Debug.h"
#include "store/ButtonController.h"
#include "store/StoreIAPManager.h"
#include "store/StoreItemGrant.h"
#include "store/offers/OfferManager.h"
#include "store/offers/OneTimeOfferUIItem.h"

using Log = KVUtils::Diagnostics::Debug;
using ItemType = TypeInfoScript::eItemType;

ENGINE_COMPONENT(OneTimeOfferController) {
    using O = OneTimeOfferController;
    type.Base<PopUp>()
        .Field("m_singleInfoBtnLocation", &O::m_singleInfoBtnLocation)
        .Field("m_fontsizeForx", &O::m_fontsizeForx)
        .Field("m_templatesForPacks", &O::m_templatesForPacks)
        .Field("m_itemName", &O::m_itemName)
        .Field("m_itemThreat", &O::m_itemThreat)
        .Field("m_count", &O::m_count)
        .Field("m_yesNoBody", &O::m_yesNoBody)
        .Field("m_yesNoBodyTxt", &O::m_yesNoBodyTxt)
        .Field("m_body", &O::m_body)
        .Field("m_yesBtn", &O::m_yesBtn)
        .Field("m_noBtn", &O::m_noBtn)
        .Field("m_doneBtn", &O::m_doneBtn)
        .Field("m_discBtn", &O::m_discBtn)
        .Field("m_BuyBtn", &O::m_BuyBtn)
        .Field("m_purchasedBtn", &O::m_purchasedBtn)
        .Field("m_pipController", &O::m_pipController)
        .Field("m_infoButton", &O::m_infoButton)
        .Field("m_uiItem", &O::m_uiItem)
        .Field("m_parentContentPanel", &O::m_parentContentPanel)
        .Field("m_ConsumableBG", &O::m_ConsumableBG)
        .Field("m_imgConsumableBGCircle", &O::m_imgConsumableBGCircle)
        .Field("m_imgConsumableBGHollowCircle", &O::m_imgConsumableBGHollowCircle)
        .Field("m_infoContainer", &O::m_infoContainer)
        .Field("m_infoBody", &O::m_infoBody)
        .Field("m_infoHeading", &O::m_infoHeading)
        .Field("_headerTxt", &O::_headerTxt)
        .Method("OnBuyButtonClicked", &O::OnBuyButtonClicked)
        .Method("OnDoneClicked", &O::OnDoneClicked)
        .Method("OnYesClicked", &O::OnYesClicked)
        .Method("OnNoClicked", &O::OnNoClicked)
        .Method("OnInfoButton", &O::OnInfoButton)
        .Method("OnFocus", &O::OnFocus)
        .Method("OutOfFocus", &O::OutOfFocus);
}

namespace {

using controls::Show;

using controls::Show;

/// Writes the text of the button's child of that name, when it has one.
void SetLabel(engine::Button* button, const char* child, const std::string& text) {
    if (!button) return;
    if (auto* t = button->transform()->Find(child))
        if (auto* label = t->GetComponent<engine::Text>()) label->SetText(text);
}

int Balance(const PlayerProfile& profile, eCurrencyType type) {
    auto wallet = profile.Wallet();
    if (!wallet) return 0;
    return CurrencyByType::Balance(*wallet, type);
}

// The %g format drops trailing zeros, so 20 is sent as "20" and 12.5 as "12.5", where
// std::to_string would write six decimals.
std::string Decimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// Takes the discount as a percentage and cuts off the fraction: 250 at 15 percent is 212.5 and
// becomes 212. The currency type stays, and a discount of 0 returns the full price.
// OnBuyButtonClicked charges this amount and PriceText shows it, so both must keep using the same
// calculation.
CurrencyItem OneTimeOfferController::DiscountedPrice(const PacksData& pack, float discount) {
    CurrencyItem price = pack.Cost().GetNonZeroCurrency();
    const double v = price.value;
    price.value = static_cast<int>(std::trunc(v + static_cast<double>(discount) * -0.01 * v));
    return price;
}

// Borrowed from the manager's shared pointer and fetched anew by each method, since m_currentPack
// can be replaced; do not store it. A non-null result also proves that m_manager is set, which
// callers rely on when they read the discount.
const PacksData* OneTimeOfferController::Pack() const {
    return m_manager ? m_manager->m_currentPack.get() : nullptr;
}

// Decides between the purchased button and a buying one. A pack that can be bought again is never
// owned for good, even when its key is in PacksBought.
bool OneTimeOfferController::OwnedForGood() const {
    const auto* pack = Pack();
    if (!pack || !m_playerProfile || pack->m_CanBeRebought) return false;
    const auto& bought = m_playerProfile->PacksBought();
    return std::find(bought.begin(), bought.end(), pack->m_key) != bought.end();
}

void OneTimeOfferController::Start() {
    // Takes the Escape key from the menus while the popup is up; Update handles it and ClosePopup
    // gives it back.
    Mainscript::OverrideBackKey = true;
    auto* gm = GlobalManager::Get();
    m_manager = gm ? gm->m_OfferMgr.get() : nullptr;
    m_playerProfile = gm ? gm->m_playerProfile : nullptr;
    Log::Log("POPUP STARTED");
    // This exit comes before the subscription, so m_subscribed is not set here and OnDestroy skips
    // the unsubscribe.
    if (!Pack() || !m_playerProfile) {
        engine::Debug::LogError("OneTimeOfferController: no offer to show; the popup closes");
        ClosePopup();
        return;
    }
    StoreIAPManager::ProductGranted.Subscribe(this, &OneTimeOfferController::OnProductDelivered);
    m_subscribed = true;
    PopulateItems(*Pack());
    if (_headerTxt)
        _headerTxt->SetText(LocalizationManager::GetTranslation(
            isbNotOneTimeOffer ? Pack()->m_name : std::string("key_otoTitle")));
    EnableNormalPopup();
    SendKVAOTOPopupEvent(0);
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("levelup", false);
    // Clears a flag left from earlier, which would make Update swallow the first Escape press.
    if (gm) gm->bPurchaseErrorPopOnOfferPop = false;
}

// Fills the layout made for the pack's number of items. Layouts are ordered by size, so n items
// use index n - 1: a pack of three takes m_templatesForPacks[2]. An empty pack, or one with more
// items than there are layouts, logs an error and leaves every layout hidden, while the popup goes
// on with its buttons.
void OneTimeOfferController::PopulateItems(const PacksData& pack) {
    const std::size_t n = pack.m_packItems.size();
    if (m_pipController) m_pipController->SetUpPips(static_cast<int>(n));
    for (auto& t : m_templatesForPacks) Show(t.m_templateConainer.get(), false);
    if (n == 0 || n > m_templatesForPacks.size()) {
        engine::Debug::LogError("OneTimeOfferController: no content layout for a pack of " +
                                std::to_string(n) + " items");
        return;
    }
    const auto& layout = m_templatesForPacks[n - 1];
    Show(layout.m_templateConainer.get(), true);
    int threat = 0, maxThreat = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const auto& item = pack.m_packItems[j];
        // A missing item keeps its slot number, so the items after it do not move up.
        if (!item) continue;
        layout.FillSlot(j, *item, m_fontsizeForx, threat, maxThreat);
        if (item->m_itemType != ItemType::Consumable || j >= layout.m_allItemsInTemplate.size()) continue;
        TemplateForOTOPacks::PlaceConsumableBackground(layout.m_allItemsInTemplate[j], *item,
                                                       m_ConsumableBG.get(), m_imgConsumableBGCircle.get(),
                                                       m_imgConsumableBGHollowCircle.get());
        if (!m_infoButton) continue;
        auto* image = layout.m_allItemsInTemplate[j].m_imgItem.get();
        auto* gm = GlobalManager::Get();
        auto record = gm && gm->m_dataWarehouse
                          ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(item->m_itemKey)
                          : nullptr;
        if (!image || !record) continue;
        auto* info = engine::Instantiate(m_infoButton.get(), image->transform()->parent(), false);
        // OnInfoButton finds the consumable type from this name, so it must match an entry of the
        // table there.
        info->SetName(ConsumableLoadOut::TypeName(record->m_myType));
        info->transform()->SetLocalScale(engine::Vector3::one());
        if (n == 1)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(info->transform()))
                rect->SetAnchoredPosition(m_singleInfoBtnLocation);
        info->SetActive(true);
        m_infoButtons.emplace_back(info);
    }
}

// The discount matters only for game currency. A store product shows the store's price text, or a
// translated fallback when the product or its text is not there, so EnableNormalPopup sets m_item
// before asking for the text.
std::string OneTimeOfferController::PriceText(float discount) const {
    const auto* pack = Pack();
    if (!pack) return {};
    if (pack->IsDirectIap()) {
        if (m_item && !m_item->priceText.empty()) return m_item->priceText;
        return LocalizationManager::GetTranslation("key_getWeapon");
    }
    return std::to_string(discount > 0.0f ? DiscountedPrice(*pack, discount).value
                                          : pack->Cost().GetNonZeroCurrency().value);
}

// Puts the popup in its offer state, and serves again as the redraw after a purchase. It looks up
// the store product anew, shows one of the purchased, discount and buy buttons, and takes down the
// yes/no question. Resetting m_item first keeps an earlier product from being sold with a
// different pack.
void OneTimeOfferController::EnableNormalPopup() {
    const auto* pack = Pack();
    if (!pack) return;
    const float d = m_manager->m_currDiscount;
    m_item.reset();
    if (pack->IsDirectIap())
        if (auto* store = StoreIAPManager::Instance())
            if (const auto* product = store->GetItemForKey(pack->m_AndroidIapId)) m_item = *product;
    if (!OwnedForGood()) {
        Show(m_purchasedBtn.get(), false);
        Show(m_discBtn.get(), d > 0.0f);
        Show(m_BuyBtn.get(), d <= 0.0f);
        if (d > 0.0f) {
            if (auto* look = m_discBtn ? m_discBtn->GetComponent<ButtonController>() : nullptr) {
                // A store product has one price text, the store's own: it shows with the discount text
                // and without a struck-through old price.
                if (pack->IsDirectIap())
                    look->SetIAPButton(PriceText(0.0f), d);
                else {
                    if (look->m_originalPrice) look->m_originalPrice->gameObject()->SetActive(true);
                    look->SetButton(pack->Cost().GetNonZeroCurrency(), d);
                }
            } else {
                SetLabel(m_discBtn.get(), "Price", PriceText(d));
                SetLabel(m_discBtn.get(), "OldPrice", pack->IsDirectIap() ? std::string() : PriceText(0.0f));
            }
        } else {
            SetLabel(m_BuyBtn.get(), "Price", PriceText(0.0f));
        }
    } else {
        Show(m_purchasedBtn.get(), true);
        Show(m_discBtn.get(), false);
        Show(m_BuyBtn.get(), false);
    }
    Show(m_body.get(), true);
    Show(m_doneBtn.get(), true);
    Show(m_yesBtn.get(), false);
    Show(m_noBtn.get(), false);
    Show(m_yesNoBody.get(), false);
}

// Asks whether to give up an unbought one-time offer. Hiding the done button also changes the
// Escape key, which Update then takes as yes.
void OneTimeOfferController::EnableAlternatePopup() {
    Show(m_discBtn.get(), false);
    Show(m_purchasedBtn.get(), false);
    Show(m_doneBtn.get(), false);
    Show(m_BuyBtn.get(), false);
    Show(m_noBtn.get(), true);
    Show(m_yesBtn.get(), true);
    Show(m_yesNoBody.get(), true);
}

// Sells the pack in one of two ways. For a store product it only starts the purchase, and does
// nothing if EnableNormalPopup found no product; for game currency it grants, records and charges
// in one go. When the player cannot pay, the callback given to the currency popup runs this whole
// method again, so price and balance are checked anew.
void OneTimeOfferController::OnBuyButtonClicked() {
    const auto* pack = Pack();
    if (!pack || !m_playerProfile) return;
    if (pack->IsDirectIap()) {
        // The contents come with the store's delivery (DeployItems).
        if (m_item)
            if (auto* store = StoreIAPManager::Instance())
                store->BuyProduct(m_item->id, StoreIAPManager::PackGrant::Offer);
        return;
    }
    const CurrencyItem price = DiscountedPrice(*pack, m_manager->m_currDiscount);
    if (m_playerProfile->CanBuy(price)) {
        for (const auto& item : pack->m_packItems)
            if (item) StoreItemGrant::Grant(item->m_itemType, item->m_itemKey, item->m_itemCount, false);
        // A pack that can be bought again adds its key each time; the ownership checks need only
        // one match.
        m_playerProfile->PacksBought().push_back(pack->m_key);
        m_playerProfile->OnSuccessfulPurchase(price);
        SendKVAOTOPopupEvent(1);
    } else if (auto* popups = PopupController::Instance()) {
        // The retry may come after this popup has closed.
        engine::Ref<OneTimeOfferController> self(this);
        popups->ActivateInsufficientCurrencyPopup(
            price,
            [self] {
                if (self) self->OnBuyButtonClicked();
            },
            false);
    }
    EnableNormalPopup();
}

// Deliveries of other products are ignored. The id may be the store's or the pack's own key;
// either one counts.
void OneTimeOfferController::OnProductDelivered(std::string productId) {
    const auto* pack = Pack();
    if (pack && (productId == pack->m_AndroidIapId || productId == pack->m_key)) DeployItems();
}

// Grants nothing itself; it redraws the buttons, so a pack that is by now owned for good shows as
// purchased.
void OneTimeOfferController::DeployItems() {
    EnableNormalPopup();
}

void OneTimeOfferController::ClosePopup() {
    // Every way out hands the back key back to the menus.
    Mainscript::OverrideBackKey = false;
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

// Leaves at once for a featured offer. A one-time offer that was not bought first gets the yes/no
// question, and m_displayOTO is left alone until the player has bought or confirmed.
void OneTimeOfferController::OnDoneClicked() {
    SendKVAOTOPopupEvent(2);
    if (!isbNotOneTimeOffer) {
        const auto* pack = Pack();
        // Looks for the key directly instead of calling OwnedForGood, which is false for a pack
        // that can be bought again; here such a purchase counts too.
        const bool bought =
            pack && m_playerProfile &&
            std::find(m_playerProfile->PacksBought().begin(), m_playerProfile->PacksBought().end(),
                      pack->m_key) != m_playerProfile->PacksBought().end();
        if (!bought) {
            EnableAlternatePopup();
            return;
        }
        if (auto* gm = GlobalManager::Get()) gm->m_displayOTO = false;
    }
    ClosePopup();
}

void OneTimeOfferController::OnYesClicked() {
    SendKVAOTOPopupEvent(3);
    if (!isbNotOneTimeOffer)
        if (auto* gm = GlobalManager::Get()) gm->m_displayOTO = false;
    ClosePopup();
}

void OneTimeOfferController::OnNoClicked() {
    SendKVAOTOPopupEvent(4);
    EnableNormalPopup();
}

// Handles the Escape key, which is also Android's back button, but only while the menus have given
// it up. It acts as the button the player sees: done in the offer state, yes in the question. With
// another popup on top, the offer stays open.
void OneTimeOfferController::Update() {
    if (!Mainscript::OverrideBackKey || !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    auto* popups = PopupController::Instance();
    if (!popups || popups->popUpHistory.empty() || !popups->popUpHistory.back()) return;
    const std::string top = popups->popUpHistory.back()->name();
    if (top.find(PopupController::kBackKeyLockedPopup) != std::string::npos) {
        KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                          KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                          KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
#ifndef NDEBUG
        engine::Debug::LogError("#### trying to start google native popup");
#endif
        return;
    }
    // The match is on the instance's name, so renaming the popup would make Escape do nothing
    // here.
    if (top.find("OneTimeOfferPopUp(Clone)") == std::string::npos) return;
    auto* gm = GlobalManager::Get();
    // A set flag uses up one press: it is cleared, the offer stays open, and the next press goes
    // through.
    if (gm && gm->bPurchaseErrorPopOnOfferPop) {
        gm->bPurchaseErrorPopOnOfferPop = false;
        return;
    }
    if (m_doneBtn && m_doneBtn->gameObject()->activeInHierarchy() && m_doneBtn->enabled()) {
        Log::Log("Escape clicked on done");
        OnDoneClicked();
    } else {
        Log::Log("Escape clicked on yes");
        OnYesClicked();
    }
}

void OneTimeOfferController::OnDestroy() {
    if (m_subscribed)
        StoreIAPManager::ProductGranted.Unsubscribe(this, &OneTimeOfferController::OnProductDelivered);
    // Only a featured offer starts the countdown, and it starts when the popup goes, not when it
    // opens: a breathing time of 4 hours registers 14400 seconds. The callback is static because
    // this object is gone by the time it fires. Start sets m_manager before its early exit, so a
    // featured popup that found no pack starts the countdown too.
    if (!isbNotOneTimeOffer || !m_manager) return;
    if (auto timers = AsyncController::Instance().m_timeManager)
        timers->RegisterTimeEvent(OfferManager::FeaturedPackTimerKey, &OfferManager::OnFeaturedCountdownEnd,
                                  TimerManager::eUnitType::SECONDS, m_manager->BreathingTime(), false);
}

// Shows the description of the consumable whose type name the button carries, as given in
// PopulateItems. A name outside the table logs an error and leaves the panel unchanged.
void OneTimeOfferController::OnInfoButton(engine::GameObject* button) {
    if (!button) return;
    static const std::pair<const char*, TypeInfoScript::ConsumableType> kTypes[] = {
        {"LA_ROCKETDAMAGE", TypeInfoScript::ConsumableType::LA_ROCKETDAMAGE},
        {"LA_MGDAMAGE", TypeInfoScript::ConsumableType::LA_MGDAMAGE},
        {"LA_MISSILESTRIKE", TypeInfoScript::ConsumableType::LA_MISSILESTRIKE},
        {"HA_MISSILEDAMAGE", TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE},
        {"HA_RAPIDCANNON", TypeInfoScript::ConsumableType::HA_RAPIDCANNON},
        {"HA_AIRSTRIKE", TypeInfoScript::ConsumableType::HA_AIRSTRIKE},
        {"NONE", TypeInfoScript::ConsumableType::NONE}};
    const auto* found = std::find_if(std::begin(kTypes), std::end(kTypes),
                                     [&](const auto& e) { return button->name() == e.first; });
    if (found == std::end(kTypes)) {
        engine::Debug::LogError("OneTimeOfferController: " + button->name() + " names no consumable type");
        return;
    }
    if (m_infoBody)
        m_infoBody->SetText(LocalizationManager::GetTranslation(GetDescForConsumable(found->second)));
    if (m_infoHeading)
        m_infoHeading->SetText(
            LocalizationManager::GetTranslation(std::string("key_consumable_") + found->first));
    if (!m_infoContainer) return;
    if (m_infoContainer->activeSelf())
        m_infoContainer->SendMessage("ResetTimer");
    else
        m_infoContainer->SetActive(true);
}

std::string OneTimeOfferController::GetDescForConsumable(TypeInfoScript::ConsumableType type) {
    return TypeInfoScript::ConsumableDescriptionKey(type);
}

// The action is an index into kActions, and callers pass it as a bare number: 0 on opening, 1
// after a purchase, 2 for done, 3 for yes, 4 for no. The order of the table must therefore stay as
// it is. Another number sends nothing.
void OneTimeOfferController::SendKVAOTOPopupEvent(int action) {
    static const char* kActions[] = {"Popup", "Buy", "Done", "Reconfirmation_Yes", "Reconfirmation_No"};
    if (action < 0 || action > 4) return;
    KVAEvent e;
    e.EventName = isbNotOneTimeOffer ? "Featured_offer" : "One_Time_offer";
    e.Param_0 = kActions[action];
    const auto* pack = Pack();
    if (m_playerProfile) {
        e.Param_1 = m_playerProfile->LastPlayedMission();
        e.FillLastPlayed(*m_playerProfile);
    }
    if (pack) e.Param_2 = pack->m_key;
    if (m_manager) e.Param_3 = Decimal(m_manager->m_currDiscount);
    // These fields go only with game-currency sales, since OnBuyButtonClicked returns before the
    // event for a store product. The amount is the discounted price, and the balance is read after
    // OnSuccessfulPurchase has run.
    if (action == 1 && pack && m_playerProfile) {
        const CurrencyItem price = DiscountedPrice(*pack, m_manager->m_currDiscount);
        e.Param_10 = "Sink";
        e.currencyID = CurrencyByType::AnalyticsId(price.type);
        e.currencyAmount = std::to_string(price.value);
        e.accountBalance = std::to_string(Balance(*m_playerProfile, price.type));
    }
    e.SendEvent();
}

// Shows the details of the focused tile. Weapons and vehicles have a rating, so they show the
// threat text and hide the count; for other items the threat text is hidden. A tile without a
// OneTimeOfferUIItem changes nothing.
void OneTimeOfferController::OnFocus(engine::GameObject* tile) {
    auto* ui = tile ? tile->GetComponent<OneTimeOfferUIItem>() : nullptr;
    if (!ui) return;
    const auto& item = ui->m_packItem;
    const bool rated = item.m_itemType == TypeInfoScript::eItemType::Weapon ||
                       item.m_itemType == TypeInfoScript::eItemType::Vehicle;
    if (rated && m_count) m_count->gameObject()->SetActive(false);
    if (m_itemName) m_itemName->gameObject()->SetActive(true);
    if (m_itemThreat) m_itemThreat->gameObject()->SetActive(rated);
    SetNameAndCount(item);
    if (rated) SetThreatOnly(item);
}

void OneTimeOfferController::SetNameAndCount(const PackItem& item) {
    if (!m_itemName) return;
    // Three pieces of a consumable read as its name, a colon and 3; a currency shows the amount
    // alone, and other items the name alone.
    switch (item.m_itemType) {
        case TypeInfoScript::eItemType::Consumable:
            m_itemName->SetText(TemplateForOTOPacks::GetName(item) + " : " +
                                std::to_string(item.m_itemCount));
            break;
        case TypeInfoScript::eItemType::Currency:
            m_itemName->SetText(std::to_string(item.m_itemCount));
            break;
        default:
            m_itemName->SetText(TemplateForOTOPacks::GetName(item));
    }
}

void OneTimeOfferController::SetThreatOnly(const PackItem& item) {
    if (!m_itemThreat) return;
    auto* gm = GlobalManager::Get();
    auto weapon = item.m_itemType == TypeInfoScript::eItemType::Weapon && gm && gm->m_dataWarehouse
                      ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(item.m_itemKey)
                      : nullptr;
    // Vehicles end up here, as do weapons the warehouse does not know; both get the plain text
    // from GetCountOrPower.
    if (!weapon) {
        m_itemThreat->SetText(TemplateForOTOPacks::GetCountOrPower(item));
        return;
    }
    const auto white = ColorManager::WhiteColor();
    const auto orange = ColorManager::OrangeColor();
    // A weapon rated 40 of 60 reads as the power label and 40 in white, then the slash and 60 in
    // orange.
    m_itemThreat->SetText(
        ColorManager::SetColor(white, LocalizationManager::GetTranslation("key_power") + " ") +
        ColorManager::SetColor(white, std::to_string(weapon->m_threatRating)) +
        ColorManager::SetColor(orange, "/") +
        ColorManager::SetColor(orange, std::to_string(weapon->GetTotalThreatRatingForWeapon())));
}

bool OneTimeOfferController::ISActiveConusmableType(TypeInfoScript::ConsumableType type) {
    using Kind = TypeInfoScript::ConsumableType;
    return type == Kind::LA_ROCKETDAMAGE || type == Kind::LA_MGDAMAGE || type == Kind::HA_MISSILEDAMAGE ||
           type == Kind::HA_RAPIDCANNON;
}
