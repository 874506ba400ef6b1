/*
 * Fills the bottom bar with the packs of the consumable kind chosen in the menu, shows the
 * selected pack in detail and sells it. PopulateBottomBar selects the first pack itself; later bar
 * presses reach the same SetSelctedConsumablePack through ButtonPressEvent. That method stores the
 * pack in m_selectedpack, which OnBuy and the purchase event read, and sets up the buy button
 * before UpdateContent decides whether it can be pressed. OnBuy checks cap and level again, then
 * either charges the wallet or opens the insufficient-currency popup, whose callback starts OnBuy
 * over.
 */
#include "store/ConsumableScreenController.h"

#include <algorithm>

#include "arsenal/ConsumableData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eCurrencyType.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "store/BottomBarController.h"
#include "store/ButtonInstigator.h"
#include "store/ConsumableContainer.h"

ENGINE_COMPONENT(ConsumableScreenController) {
    type.Base<StoreUIController>();
    type.Field("m_consumableCount", &ConsumableScreenController::m_consumableCount)
        .Field("m_consumableIcon", &ConsumableScreenController::m_consumableIcon)
        .Field("m_bgImage", &ConsumableScreenController::m_bgImage)
        .Field("m_desc", &ConsumableScreenController::m_desc)
        .Field("iPanel", &ConsumableScreenController::iPanel)
        .Field("hasEquiped", &ConsumableScreenController::hasEquiped)
        .Field("hasEquipedTxt", &ConsumableScreenController::hasEquipedTxt)
        .Field("ring", &ConsumableScreenController::ring);
    type.Method("SetSelctedConsumablePack", &ConsumableScreenController::SetSelctedConsumablePack);
}

using Kind = TypeInfoScript::ConsumableType;

namespace {
std::string Localised(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

}  // namespace

// True for the four damage and cannon kinds, false for LA_MISSILESTRIKE, HA_AIRSTRIKE and NONE.
// Mind the sense when using it: the information panel labels a true result key_passiveperk and a
// false one key_activeperk.
bool ConsumableScreenController::ISActiveConusmableType(Kind kind) {
    return kind == Kind::LA_ROCKETDAMAGE || kind == Kind::LA_MGDAMAGE || kind == Kind::HA_MISSILEDAMAGE ||
           kind == Kind::HA_RAPIDCANNON;
}

// The plain complement of ISActiveConusmableType, so it also holds for NONE and not just for the
// two strike kinds.
bool ConsumableScreenController::isConumableItemActive(Kind kind) {
    return !ISActiveConusmableType(kind);
}

std::string ConsumableScreenController::GetDescKey(Kind kind) {
    switch (kind) {
        case Kind::LA_ROCKETDAMAGE:
            return "key_consumable_enhancedwarhead_desc";
        case Kind::LA_MGDAMAGE:
            return "key_consumable_aprounds_desc";
        case Kind::LA_MISSILESTRIKE:
            return "key_consumable_cruisemissile_desc";
        case Kind::HA_MISSILEDAMAGE:
            return "key_consumable_highexplosive_desc";
        case Kind::HA_RAPIDCANNON:
            return "key_consumable_rapidfire_desc";
        case Kind::HA_AIRSTRIKE:
            return "key_consumable_airstrike_desc";
        // NONE and any kind without a text of its own fall back to the coming-soon key, so the
        // caller has a key to translate in every case.
        default:
            return "key_comingsoon";
    }
}

void ConsumableScreenController::OnEnable() {
    StoreUIController::OnEnable();
    // The flag keeps a repeated enable from adding a second subscription; the bar reference is
    // tested after the base's OnEnable has run.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(
            this, &ConsumableScreenController::SetSelctedConsumablePack);
        m_subscribed = true;
    }
    Profile();
}

void ConsumableScreenController::OnDisable() {
    // With the selection dropped, an OnBuy that arrives while the screen is off, such as a popup's
    // retry, stops before it charges anything.
    m_selectedpack.reset();
    if (m_bottomBarControllerRef && m_subscribed)
        m_bottomBarControllerRef->ButtonPressEvent.Unsubscribe(
            this, &ConsumableScreenController::SetSelctedConsumablePack);
    // Cleared even if the bar is already gone, otherwise the next OnEnable would skip subscribing
    // and tile presses would have no effect here.
    m_subscribed = false;
    if (m_btnInstigator) m_btnInstigator->Clear();
    StoreUIController::OnDisable();
}

void ConsumableScreenController::PopulateBottomBar() {
    Profile();
    auto* bar = m_bottomBarControllerRef.get();
    if (!bar) return;
    bar->Clear();
    auto* ui = Menu();
    // Without a menu the kind is NONE, and without a catalogue the pack list is empty; the bar is
    // still built in both cases.
    const Kind kind = ui ? ui->m_selectedConsumable : Kind::NONE;
    auto* catalogue = Global::Warehouse();
    const auto packs = catalogue ? catalogue->m_consumableDataManager.GetAllConsumablePacksForType(kind, true)
                                 : ConsumableDataManager::List{};
    const int n = static_cast<int>(packs.size());
    // The bar asks for at least four tiles: 2 packs give 4 tiles, the last two of them
    // placeholders, while 6 packs give 6.
    bar->SetUpBottomBar("ConsumableContainer", std::max(n, 4), 0, true, true);
    const auto& tiles = bar->SpawnedObjects();
    auto* gm = GlobalManager::Get();
    auto* badges = gm ? gm->m_notificationManager.get() : nullptr;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto* tile = tiles[i] ? tiles[i]->GetComponent<ConsumableContainer>() : nullptr;
        if (!tile) continue;
        // The index test must come first, because tiles can outnumber packs and packs[i] would
        // then read past the end. A null entry in the list also becomes a placeholder.
        if (i >= n || !packs[i]) {
            tile->SetToComingSoon();
            continue;
        }
        const auto& pack = *packs[i];
        if (tile->m_mainImage) tile->m_mainImage->sprite = ui ? ui->GetConsumableImage(kind) : nullptr;
        if (tile->m_consumableCount) tile->m_consumableCount->SetText(std::to_string(pack.m_contentCount));
        if (tile->m_headingText) tile->m_headingText->SetText(Localised(pack.Name()));
        tile->m_isUnloadRequired = false;
        // The tile's object carries the pack key as its name, the same string
        // SetSelctedConsumablePack looks up in the catalogue.
        tiles[i]->SetName(pack.m_key);
        // Altitude is not shown on these tiles; the information panel states it for the selected
        // pack.
        if (tile->m_haImage) tile->m_haImage->gameObject()->SetActive(false);
        if (tile->m_laImage) tile->m_laImage->gameObject()->SetActive(false);
        if (tile->m_halaText) tile->m_halaText->SetText("");
        if (tile->m_bgImage) tile->m_bgImage->color = ColorManager::GetColorForConusmableType(kind);
        if (tile->m_ring) tile->m_ring->color = ColorManager::GetColorForActiveConusmableType(kind);
        // The first pack is selected without a press but through the normal handler, so filling
        // the bar also plays the click sound and sends the pack menu event.
        if (i == 0) {
            tile->SetToSelectState();
            SetSelctedConsumablePack(pack.m_key);
        }
        // Without a notification manager an empty list stands in and no tile gets a badge. The
        // reference keeps the conditional's temporary alive for the rest of the pass.
        const auto& onOffer = badges ? badges->m_cosnumablesOnOffer : std::vector<std::string>{};
        if (std::find(onOffer.begin(), onOffer.end(), pack.m_key) != onOffer.end())
            AddNotificationOnButtons(tile, "CONSUMABLES");
        ShowDiscount(&pack, tile->m_offertag.get());
    }
}

// Looks the pack up by key and redraws the whole detail area from it. An unknown key returns
// before anything is cleared, so the earlier selection and its buy button stay as they were.
void ConsumableScreenController::SetSelctedConsumablePack(const std::string& key) {
    PlaySound("button_click");
    auto* catalogue = Global::Warehouse();
    auto pack = catalogue ? catalogue->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
    if (!pack) return;
    if (m_btnInstigator) m_btnInstigator->Clear();
    m_selectedpack = pack;
    const Kind kind = pack->m_myType;
    auto* ui = Menu();
    if (m_consumableIcon) m_consumableIcon->sprite = ui ? ui->GetConsumableImage(kind) : nullptr;
    if (m_consumableCount) m_consumableCount->SetText(std::to_string(pack->m_contentCount));
    if (iPanel) {
        iPanel->SetText("Title", Localised("key_Perks") + " > " +
                                     Localised("key_consumable_" + ConsumableLoadOut::TypeName(kind)));
        iPanel->SetText("Name", Localised(pack->Name()));
        iPanel->SetText("Power",
                        Localised(ISActiveConusmableType(kind) ? "key_passiveperk" : "key_activeperk"));
        // The altitude class comes from the enum's numeric value: 50 reads as low altitude, 51 as
        // high. A new kind must be numbered on the correct side of 51.
        iPanel->SetText("Altitude",
                        Localised(static_cast<int>(kind) < 51 ? "key_lowaltitude" : "key_highaltitude"));
    }
    if (m_desc) m_desc->SetText(Localised(GetDescKey(kind)));
    if (m_bgImage) m_bgImage->color = ColorManager::GetColorForConusmableType(kind);
    if (ring) ring->color = ColorManager::GetColorForActiveConusmableType(kind);
    // The button shows what the buy charges (the discount button reduces the price itself).
    if (m_btnInstigator) SetupBuyButton(GetUndiscountedBuyCurrency(*pack), *pack, false, 0.0f);
    // Must follow the button setup, since it switches the instigator's m_spawnedButton on or off
    // for this pack.
    UpdateContent(*pack);
    SendKVA(pack->m_key, false);
}

// The cap itself is allowed: with 990 owned a pack of 9 fits (999) and a pack of 10 does not
// (1000). Without a profile the owned count is taken as 0.
bool ConsumableScreenController::CanHold(const ConsumableData& pack) {
    auto* profile = Profile();
    const int owned = profile ? profile->GetConsumableCount(pack.m_myType) : 0;
    return owned + pack.m_contentCount <= kMaxOwned;
}

// Refreshes what depends on the owned count, so it runs on selection and again after a purchase,
// when the same pack may no longer fit and the button has to go dead.
void ConsumableScreenController::UpdateContent(const ConsumableData& pack) {
    auto* profile = Profile();
    const int owned = profile ? profile->GetConsumableCount(pack.m_myType) : 0;
    if (hasEquiped) {
        hasEquiped->SetActive(pack.m_contentCount > 0);
        if (hasEquipedTxt)
            hasEquipedTxt->SetText(Localised("key_owned") + " " + std::to_string(owned) + "/" +
                                   std::to_string(kMaxOwned));
    }
    if (m_btnInstigator && m_btnInstigator->m_spawnedButton)
        m_btnInstigator->m_spawnedButton->SetInteractable(CanHold(pack) && IsForSale(pack));
}

void ConsumableScreenController::OnBuy() {
    StoreUIController::OnBuy();
    if (!m_selectedpack) return;
    // The local shared pointer keeps the pack alive to the end of the purchase, even if a call
    // made on the way resets or replaces m_selectedpack.
    auto pack = m_selectedpack;
    // Sent ahead of the checks below, so refused and unaffordable attempts are reported as clicks
    // too.
    SendKVABuyClickEvent(pack->m_key, false);
    auto* profile = Profile();
    // Refused before anything is charged: a pack that no longer fits under the cap would be paid in
    // full for what the cap leaves, and below its level a grind or intel pack would cost premium 0.
    if (!profile) return;
    if (!CanHold(*pack)) {
        engine::Debug::Log("consumables store: " + pack->m_key + " does not fit under " +
                           std::to_string(kMaxOwned) + "; not bought");
        return;
    }
    if (!IsForSale(*pack)) {
        engine::Debug::Log("consumables store: " + pack->m_key + " is not for sale below level " +
                           std::to_string(pack->LevelRequired()));
        return;
    }
    const CurrencyItem price = GetBuyCurrencyForItem(*pack, 0.0f);
    if (profile->CanBuy(price)) {
        profile->AddConsumables(pack->m_myType, pack->m_contentCount);
        profile->OnSuccessfulPurchase(price);
        StartTheBling();
        // Comes after the new packs are credited, so the owned text and the button reflect them.
        // For example, 980 owned plus a pack of 10 shows 990/999, and a further 10 no longer fits.
        UpdateContent(*pack);
        SendKVAOnAssetBuy(price);
        const auto& wallet = *profile->Wallet();
        engine::Debug::Log("consumables store: bought " + pack->m_key + " for " +
                           std::to_string(price.value) + " " + CurrencyName(price.type) + "; owned " +
                           std::to_string(profile->GetConsumableCount(pack->m_myType)) + " " +
                           ConsumableLoadOut::TypeName(pack->m_myType) +
                           "; wallet: " + std::to_string(wallet.m_grindCurrency) + " grind, " +
                           std::to_string(wallet.m_premiumCurrency) + " premium, " +
                           std::to_string(wallet.m_intelCurrency) + " intel");
    } else if (auto* popups = PopupController::Instance()) {
        // The callback outlives this call, so it holds its own reference and tests it before
        // retrying. The retry is a full OnBuy: it uses the pack selected at that time and repeats
        // the cap, level and balance checks.
        engine::Ref<ConsumableScreenController> self(this);
        popups->ActivateInsufficientCurrencyPopup(
            price,
            [self] {
                if (self) self->OnBuy();
            },
            false);
    }
}

void ConsumableScreenController::SendKVA(const std::string& key, bool locked) {
    KVAEvent e;
    e.EventName = "Store_Consumable_Pack_Menu";
    e.Param_0 = key;
    e.Param_2 = locked ? "Locked" : "Unlocked";
    FillProfileParams(e);
    e.SendEvent();
}

void ConsumableScreenController::SendKVABuyClickEvent(const std::string& key, bool locked) {
    KVAEvent e;
    e.EventName = "Store_Consumable_Pack_SubMenu";
    e.Param_0 = "Buy";
    e.Param_1 = key;
    e.Param_2 = locked ? "Locked" : "Unlocked";
    FillProfileParams(e);
    e.SendEvent();
}

// Expects to run after the charge, so that accountBalance is what remains. The kind is read from
// m_selectedpack, not passed in, and is left empty when nothing is selected.
void ConsumableScreenController::SendKVAOnAssetBuy(const CurrencyItem& price) {
    KVAEvent e;
    e.EventName = "Asset_Buy";
    e.Param_0 = "Consumable";
    e.Param_1 = m_selectedpack ? ConsumableLoadOut::TypeName(m_selectedpack->m_myType) : "";
    e.Param_9 = "Store";
    e.Param_10 = "Sink";
    FillProfileParams(e);
    auto* profile = Profile();
    // The three currency fields go together: with no analytics id, profile or wallet they are all
    // left unset, and the event is still sent.
    if (auto id = CurrencyByType::AnalyticsId(price.type); !id.empty() && profile && profile->Wallet()) {
        e.currencyID = id;
        e.currencyAmount = std::to_string(price.value);
        e.accountBalance = std::to_string(CurrencyByType::Balance(*profile->Wallet(), price.type));
    }
    e.SendEvent();
}
