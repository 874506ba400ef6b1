/*
 * Gives the store's screens their common parts: the bottom bar and the model anchor, the choice of
 * price and buy button, offer tags, badges, jumps to other screens and the celebration after a
 * purchase. OnEnable finds the bar and lets the screen fill it; OnDisable empties it and destroys
 * the models. The price methods rest on ChargedCurrency, which picks one currency from a record's
 * costs, and on IsOfferRunning, which decides whether a discount counts. The jumps pass their
 * target through UIManager's shared selection and then switch the parent's state.
 */
#include "store/StoreUIController.h"

#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/PaidObjectData.h"
#include "audio/AudioController.h"
#include "campaign/MapScreen.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "menu/animation/TransitionHandler.h"
#include "menu/navigation/HangarScreenNames.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/services/NotificationBadgeHandler.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ItemContainer.h"
#include "store/OffertagHandler.h"
#include "store/StoreIAPManager.h"
#include "store/pricing/PricingPlugin.h"

ENGINE_COMPONENT(StoreUIController) {
    type.Base<BaseUIController>();
    type.Field("m_bottomBarObject", &StoreUIController::m_bottomBarObject)
        .Field("m_modelAnchor", &StoreUIController::m_modelAnchor)
        .Field("m_headerCanvas", &StoreUIController::m_headerCanvas)
        .Field("m_bottonCanvas", &StoreUIController::m_bottonCanvas)
        .Field("m_btnInstigator", &StoreUIController::m_btnInstigator)
        .Field("m_doneBtn", &StoreUIController::m_doneBtn)
        .Field("m_bling", &StoreUIController::m_bling);
    type.Method("OnDone", &StoreUIController::OnDone);
    type.Method("OnBuy", &StoreUIController::OnBuy);
    type.Method("GotoPack", &StoreUIController::GotoPack);
    type.Method("GotoGatcha", &StoreUIController::GotoGatcha);
    type.Method("GoToEvents", &StoreUIController::GoToEvents);
    type.Method("BlingOver", &StoreUIController::BlingOver);
}

namespace {
using KVPlugins::Pricing::PricingItem;

/// The offer fields of a pricing item in the shape the offer helpers read.
struct OfferView {
    std::string Extra_2, Extra_3, Extra_4;
    bool isDiscounted = false;
};

OfferView ViewOf(PricingItem& item) {
    return OfferView{item.Extra_2(), item.Extra_3(), item.Extra_4(), item.IsOnDiscount()};
}

bool OfferRunning(const std::shared_ptr<PricingItem>& item) {
    // A record without a pricing entry simply has no running offer.
    if (!item) return false;
    const OfferView view = ViewOf(*item);
    return GeneralUtils::UtilityClass::HasOfferStarted(&view);
}

int PlayerLevel(PlayerProfile* profile) {
    auto data = profile ? profile->PlayerData() : nullptr;
    // Without a profile or player data the level is 0, so every record that requires level 1 or
    // more counts as out of reach in the price rules below.
    return data ? data->Level() : 0;
}
}  // namespace

PlayerProfile* StoreUIController::Profile() {
    // Fetched on first use and then kept. If the manager or its profile is not there yet, the
    // result is null and the next call tries again.
    if (!m_playerProfile)
        if (auto* gm = GlobalManager::Get()) m_playerProfile = gm->m_playerProfile;
    return m_playerProfile.get();
}

UIManager* StoreUIController::UI() const {
    // Without an assigned reference each call searches for the object anew and may return null, so
    // callers check the result.
    return m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
}

void StoreUIController::PlaySound(const std::string& clip) {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound(clip, false);
}

void StoreUIController::FillProfileParams(KVAEvent& e) {
    auto* profile = Profile();
    if (!profile) return;
    e.FillLastPlayed(*profile);
}

void StoreUIController::OnEnable() {
    if (m_bottomBarObject) {
        m_bottomBarObject->SetActive(true);
        m_bottomBarControllerRef = m_bottomBarObject->GetComponent<BottomBarController>();
    }
    // The bar must be active and its controller known before it is filled. Screens that fill the
    // bar by themselves override PopulateBottomBar with an empty step.
    if (m_bottomBarControllerRef) PopulateBottomBar();
    m_refreshBottom = false;
    BaseUIController::OnEnable();
}

void StoreUIController::OnDisable() {
    if (m_bottomBarObject) {
        if (auto* bar = m_bottomBarObject->GetComponent<BottomBarController>()) bar->Clear();
        m_bottomBarObject->SetActive(false);
    }
    if (m_modelAnchor && m_modelAnchor->transform()->childCount() > 0) {
        // The children are collected in a list first, because destroying them while walking the
        // transform would change the very list being walked.
        std::vector<engine::Ref<engine::GameObject>> models;
        for (auto* child : m_modelAnchor->transform()->children()) models.emplace_back(child->gameObject());
        for (auto& model : models)
            if (model) engine::Object::DestroyImmediate(model.get());
        // Has to follow the immediate destruction: assets still used by living models would not be
        // unloaded.
        engine::Resources::UnloadUnusedAssets();
    }
    m_refreshBottom = false;
    BaseUIController::OnDisable();
}

bool StoreUIController::IsOfferRunning(const PaidObjectData& record) {
    // Both must hold: the record is marked as discounted and the offer of its pricing entry has
    // started.
    return record.IsItemOnDiscount() && OfferRunning(record.PricingEntry());
}

std::optional<CurrencyItem> StoreUIController::ChargedCurrency(const PaidObjectData& record) {
    const CurrencyHolder cost = record.Cost();
    // Premium comes first if it has a price, and also if the player's level is too low, even at a
    // premium price of 0. Take 500 grind, no premium and level 10 required: at level 8 the result
    // is 0 premium, at level 10 it is 500 grind. With several prices, grind goes before intel;
    // with none the result is empty.
    if (cost.m_premiumCurrency > 0 || PlayerLevel(Profile()) < record.LevelRequired())
        return CurrencyItem(eCurrencyType::PREMIUM, cost.m_premiumCurrency);
    if (cost.m_grindCurrency >= 1) return CurrencyItem(eCurrencyType::GRIND, cost.m_grindCurrency);
    if (cost.m_intelCurrency >= 1) return CurrencyItem(eCurrencyType::INTEL, cost.m_intelCurrency);
    return std::nullopt;
}

CurrencyItem StoreUIController::GetUndiscountedBuyCurrency(const PaidObjectData& record) {
    // A record without any price is given as 0 premium, the same value as one whose level is not
    // reached; IsForSale tells the two apart.
    return ChargedCurrency(record).value_or(CurrencyItem(eCurrencyType::PREMIUM, 0));
}

CurrencyItem StoreUIController::GetBuyCurrencyForItem(const PaidObjectData& record, float extraDiscount) {
    const auto charged = ChargedCurrency(record);
    if (!charged) return CurrencyItem(eCurrencyType::PREMIUM, 0);
    const eCurrencyType type = charged->type;
    const int price = charged->value;
    float discount = 0.0f;
    // An extra discount replaces the record's own offer and is not added to it: with 20 passed in
    // and an offer of 30 running, 20 is used.
    if (extraDiscount > 0.0f)
        discount = extraDiscount;
    else if (IsOfferRunning(record))
        discount = record.GetDiscountForItem();
    // Without a discount the price is returned as it is and does not pass through DiscountedPrice.
    if (discount == 0.0f) return CurrencyItem(type, price);
    return CurrencyItem(type, ButtonController::DiscountedPrice(price, discount));
}

CurrencyItem StoreUIController::ChargeForShown(const CurrencyItem& shown,
                                               const PaidObjectData& record) const {
    // The shown amount must be the full price, since the running discount is taken off here; an
    // amount already reduced would be reduced twice.
    if (!IsOfferRunning(record)) return shown;
    return CurrencyItem(shown.type,
                        ButtonController::DiscountedPrice(shown.value, record.GetDiscountForItem()));
}

bool StoreUIController::IsForSale(const PaidObjectData& record) {
    const CurrencyHolder cost = record.Cost();
    if (cost.m_premiumCurrency > 0) return true;
    const bool pricedOtherwise = cost.m_grindCurrency >= 1 || cost.m_intelCurrency >= 1;
    // False only if the record has a grind or intel price, no premium price and a level the player
    // has not reached. In the example of 500 grind at level 10, a level 8 player gets false. A
    // record with no price at all is for sale at any level.
    return !(pricedOtherwise && PlayerLevel(Profile()) < record.LevelRequired());
}

void StoreUIController::SetupBuyButton(const CurrencyItem& shown, const PaidObjectData& record, bool locked,
                                       float extraDiscount) {
    // Picks between a discount button and a plain buy button, first for records sold directly
    // through the platform store, then for those sold for game currency. In both branches an extra
    // discount goes before the record's own offer.
    if (!m_btnInstigator) return;
    auto& instigator = *m_btnInstigator;
    instigator.ButtonPressEvent.Subscribe(this, &StoreUIController::OnBuy);
    if (record.IsDirectIap()) {
        std::string price;
        if (auto* store = StoreIAPManager::Instance())
            if (const auto* product = store->GetItemForKey(record.m_AndroidIapId)) price = product->priceText;
        // Covers every way the price can be missing: no store manager, an unknown product or an
        // empty price text.
        if (price.empty()) price = LocalizationManager::GetTranslation("key_getWeapon");
        if (extraDiscount > 0.0f) {
            instigator.SpawnButton(ButtonInstigator::DISCOUNTBUTTON);
            instigator.SetButtonProps(price, extraDiscount);
            return;
        }
        // For a direct purchase the record's own offer counts only if the record also has a
        // premium price; otherwise the plain button follows.
        if (record.Cost().m_premiumCurrency > 0 && IsOfferRunning(record)) {
            instigator.SpawnButton(ButtonInstigator::DISCOUNTBUTTON);
            instigator.SetButtonProps(price, record.GetDiscountForItem());
            return;
        }
        instigator.SpawnButton(ButtonInstigator::BUYBUTTON);
        instigator.SetButtonProps(price, true);
    } else {
        if (extraDiscount > 0.0f) {
            instigator.SpawnButton(ButtonInstigator::DISCOUNTBUTTON);
            instigator.SetButtonProps(shown, extraDiscount);
            return;
        }
        if (IsOfferRunning(record)) {
            instigator.SpawnButton(ButtonInstigator::DISCOUNTBUTTON);
            instigator.SetButtonProps(shown, record.GetDiscountForItem());
            return;
        }
        instigator.SpawnButton(ButtonInstigator::BUYBUTTON);
        instigator.SetButtonProps(shown);
    }
    // Only the plain buy button gets here, because the discount branches return earlier; a locked
    // item on offer therefore shows no unlock text.
    if (locked) instigator.SetPreText(LocalizationManager::GetTranslation("KEY_Unlock"));
}

void StoreUIController::ShowDiscount(const PaidObjectData* record, OffertagHandler* tag) {
    UIManager::ShowDiscount(record, tag);
}

void StoreUIController::ShowSaleTag(const std::vector<std::string>& keys, OffertagHandler* tag) {
    // Zero stands for no running offer found yet. Two offers with 7200 and 3600 left give a timer
    // of 3600. If none is running the tag is left untouched and not hidden, so a tile must start
    // with its tag off.
    float shortest = 0.0f;
    for (const auto& key : keys) {
        auto item = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(key);
        if (!OfferRunning(item)) continue;
        const OfferView view = ViewOf(*item);
        const float left = static_cast<float>(GeneralUtils::UtilityClass::GetTimeLeftInOffer(view));
        if (shortest == 0.0f || left < shortest) shortest = left;
    }
    if (shortest > 0.0f && tag) {
        tag->gameObject()->SetActive(true);
        tag->SetTimerValue(shortest);
    }
}

void StoreUIController::AddNotificationOnButtons(ItemContainer* tile, const std::string& kindName) {
    // -1 means that the name is unknown; no mask is added then, but the tile's handler is still
    // asked to check. Names are compared exactly, including case.
    int mask = -1;
    if (kindName == "WEAPONS" || kindName == "key_store_weapons")
        mask = NotificationManager::Weapons;
    else if (kindName == "CONSUMABLES" || kindName == "key_store_consumables")
        mask = NotificationManager::Consumables;
    else if (kindName == "PACKS" || kindName == "key_store_packs")
        mask = NotificationManager::Packs;
    else if (kindName == "MYSTERY CRATES" || kindName == "key_store_gacha")
        mask = NotificationManager::Gatcha;
    else if (kindName == "VEHICLES")
        mask = NotificationManager::Vehicles;
    if (mask != -1 && m_bottomBarControllerRef)
        m_bottomBarControllerRef->AddNotificationMaskToContainer(tile, mask);
    // Comes after the mask is added, so that the check already takes it into account.
    if (tile && tile->m_notificationHandler) tile->m_notificationHandler->CheckForNotification();
}

void StoreUIController::DisableNotifications(int kind, const std::string& key) {
    // Takes the key off the offer list as well as off the bar; with the list left alone, the next
    // filling of the bar would show the badge again. The kind must be a value of eNotItems, as it
    // is cast without a check.
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_notificationManager)
        gm->m_notificationManager->RemoveFromOfferList(static_cast<NotificationManager::eNotItems>(kind),
                                                       key);
    if (m_bottomBarControllerRef) m_bottomBarControllerRef->DisableNotification(key);
}

void StoreUIController::SpawnExclusiveButton(const ExclusiveDataItem& entry) {
    if (!m_btnInstigator) return;
    m_btnInstigator->SpawnButton(ButtonInstigator::GOTOBUTTON);
    // Kept in a member because GotoPack and GotoGatcha run later, on the press, when the entry is
    // no longer at hand.
    m_tempKeyStorage = entry.m_containerKey;
    using Kind = ExclusiveItemDataManager::eExclusiveType;
    std::string label;
    void (StoreUIController::*action)() = nullptr;
    switch (entry.m_exclusiveType) {
        case Kind::PACKS:
            label = "Key_Item_GOTOPACK";
            action = &StoreUIController::GotoPack;
            break;
        case Kind::GATCHA:
            label = "Key_Item_GOTOGATCHA";
            action = &StoreUIController::GotoGatcha;
            break;
        case Kind::EVENTS:
            label = "Key_Item_GOTOEVENT";
            action = &StoreUIController::GoToEvents;
            break;
        default:
            return;
    }
    m_btnInstigator->ButtonPressEvent.Subscribe(this, action);
    m_btnInstigator->SetButtonProps(LocalizationManager::GetTranslation(label), false);
}

void StoreUIController::GotoPack() {
    auto* parent = ParentManager.get();
    auto* ui = UI();
    if (!parent) return;
    parent->EmptyTemplateStack();
    // The index is set before the navigation screen opens, because its OnEnable takes the page
    // from it: 3 is the packs page. The key follows before the packs screen opens, so that the
    // right pack is already chosen.
    if (ui) ui->m_selectedIndex = 3;
    parent->SwitchState(HangarScreenNames::NAVIGATION, true, false, false);
    if (ui) ui->m_selectedKey = m_tempKeyStorage;
    parent->SwitchState(HangarScreenNames::PACKSSCREEN, true, false, false);
}

void StoreUIController::GotoGatcha() {
    auto* parent = ParentManager.get();
    auto* ui = UI();
    if (!parent) return;
    parent->EmptyTemplateStack();
    // The same steps as for a pack, with page 4 for the mystery crates.
    if (ui) ui->m_selectedIndex = 4;
    parent->SwitchState(HangarScreenNames::NAVIGATION, true, false, false);
    if (ui) ui->m_selectedKey = m_tempKeyStorage;
    parent->SwitchState(HangarScreenNames::GATCHASCREEN, true, false, false);
}

void StoreUIController::GoToEvents() {
    auto* parent = ParentManager.get();
    if (!parent || !parent->ParentManager) return;
    // The map belongs to the menu above the store, so the switch goes to the parent's parent. The
    // event panel is opened only after that, and only if UIManager knows the map screen.
    parent->ParentManager->SwitchState(MenuScreenNames::MAPSCREEN, true, true, false);
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (auto* map = ui ? ui->m_mapScreenRef.get() : nullptr) map->GoTo("UGUIPVPScreenPanel");
}

void StoreUIController::OnDone() {
    PlaySound("button_click");
    if (ParentManager) ParentManager->DeactivateState();
}

void StoreUIController::OnBuy() {
    // Gives only the sound; no currency is taken and no item is granted here.
    PlaySound("purchased");
}

void StoreUIController::StartTheBling() {
    if (m_btnInstigator) m_btnInstigator->gameObject()->SetActive(false);
    if (m_doneBtn) m_doneBtn->SetActive(false);
    ToggleCanvas(false);
    if (m_bling) {
        // Listening before the play: a celebration with nothing to animate ends within it.
        if (!m_blingSubscribed) m_bling->m_animOverEvent.Subscribe(this, &StoreUIController::BlingOver);
        // Set before Play because Play may end at once and call BlingOver, which clears the flag.
        // Set afterwards, it would stay true without a subscription, and the next celebration
        // would never hear its end.
        m_blingSubscribed = true;
        m_bling->Play();
    }
}

void StoreUIController::BlingOver() {
    // Undoes StartTheBling: it drops the subscription, so that the next start subscribes afresh,
    // and brings back the buttons and the canvases.
    if (m_bling) {
        m_bling->Reset();
        m_bling->m_animOverEvent.Unsubscribe(this, &StoreUIController::BlingOver);
        m_blingSubscribed = false;
    }
    if (m_btnInstigator) m_btnInstigator->gameObject()->SetActive(true);
    if (m_doneBtn) m_doneBtn->SetActive(true);
    ToggleCanvas(true);
}

void StoreUIController::ToggleCanvas(bool on) {
    for (auto* group : {m_headerCanvas.get(), m_bottonCanvas.get()}) {
        if (!group) continue;
        // While off, the header and the bottom stay visible at half strength but take no input. A
        // canvas that is not assigned is skipped.
        group->alpha = on ? 1.0f : 0.5f;
        group->interactable = on;
    }
}
