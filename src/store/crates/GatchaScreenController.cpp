/*
 * Runs the crate screen: the player picks a crate in the bottom bar, pays for a spin, stops the
 * reel and claims the tile it rests on. Selecting a crate builds a reel of weighted entries and
 * one tile per entry. OnBuy charges and starts the spin, ShowStop offers the stop button after a
 * delay, and OnStop arms a flag that makes the next focused tile the result. That result waits in
 * m_selectedItem until OnClaim grants it and rebuilds the reel, after which
 * ResetInfiniteGroupAlpha brings the buttons back.
 */
#include "store/crates/GatchaScreenController.h"

#include <cmath>

#include "arsenal/GatchaDataPack.h"
#include "arsenal/GatchaItem.h"
#include "core/foundations/ListExtension.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eCurrencyType.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/Debug.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "menu/animation/UIToggleActive.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "menu/widgets/PipController.h"
#include "menu/widgets/RolloutGroup.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ItemContainer.h"
#include "store/SingleImageContainer.h"
#include "store/StoreItemGrant.h"
#include "store/crates/GatchaItemContainer.h"

using ItemType = TypeInfoScript::eItemType;

// The method names are matched as text: ShowStop and ResetInfiniteGroupAlpha are also started
// through Invoke with these same strings, so a rename has to change both places.
ENGINE_COMPONENT(GatchaScreenController) {
    using G = GatchaScreenController;
    type.Base<StoreUIController>()
        .Field("m_showStopTimer", &G::m_showStopTimer)
        .Field("ActiveConsumableColor", &G::ActiveConsumableColor)
        .Field("PassiveConsumableColor", &G::PassiveConsumableColor)
        .Field("m_infiniteRollGrp", &G::m_infiniteRollGrp)
        .Field("m_gatchaItem", &G::m_gatchaItem)
        .Field("m_stopBtn", &G::m_stopBtn)
        .Field("m_claimBtn", &G::m_claimBtn)
        .Field("m_spinningIndicator", &G::m_spinningIndicator)
        .Field("m_claimGratification", &G::m_claimGratification)
        .Field("m_claimText", &G::m_claimText)
        .Field("m_nameText", &G::m_nameText)
        .Field("m_descText", &G::m_descText)
        .Field("m_countText", &G::m_countText)
        .Field("iPanel", &G::iPanel)
        .Field("m_pipsController", &G::m_pipsController)
        .Method("SetSelectedGatcha", &G::SetSelectedGatcha)
        .Method("OnBuy", &G::OnBuy)
        .Method("ShowStop", &G::ShowStop)
        .Method("OnStop", &G::OnStop)
        .Method("OnClaim", &G::OnClaim)
        .Method("ResetInfiniteGroupAlpha", &G::ResetInfiniteGroupAlpha)
        .Method("OnDone", &G::OnDone);
}

namespace {

// A missing profile or wallet counts as a balance of 0, so the log and the analytics can ask
// without testing first.
int Balance(const PlayerProfile* profile, eCurrencyType type) {
    auto wallet = profile ? profile->Wallet() : nullptr;
    if (!wallet) return 0;
    return CurrencyByType::Balance(*wallet, type);
}

// Compared in lower case, so "GRIND" and "grind" are the same key. The log helpers below ask this
// before they turn a key into a currency type, so that another key is not reported as one of the
// three currencies.
bool IsCurrencyKey(const std::string& key) {
    const std::string k = TextHelpers::ToLower(key);
    return k == "premium" || k == "grind" || k == "intel";
}

/// One item of a crate as the log names it: "weapon KEY", "aircraft KEY", "5 KEY", "2000 GRIND".
std::string Describe(const GatchaItem& item) {
    const std::string count = std::to_string(item.m_itemCount);
    switch (item.m_itemType) {
        case ItemType::Weapon:
            return "weapon " + item.m_itemKey;
        case ItemType::Vehicle:
            return "aircraft " + item.m_itemKey;
        case ItemType::Consumable:
            return count + " " + item.m_itemKey;
        case ItemType::Currency:
            return count + " " +
                   (IsCurrencyKey(item.m_itemKey)
                        ? std::string(CurrencyName(UIManager::GetCurrencyItem(item.m_itemKey, 0).type))
                        : item.m_itemKey);
        case ItemType::TauntCard:
            return "taunt card " + item.m_itemKey;
        default:
            return "item " + item.m_itemKey;
    }
}

/// What a claim can change, read before and after the grant so that the log tells what it really gave
/// (consumables stop at their cap, intel at the vault, an owned weapon adds nothing).
struct Holding {
    bool owned = false;
    int count = 0;
};

// Weapons and aircraft fill only `owned`, consumables and currencies only `count`; Granted reads
// the same field for the same type. A consumable the warehouse does not know and a key that is no
// currency count as 0.
Holding HoldingOf(const PlayerProfile& profile, const GatchaItem& item) {
    switch (item.m_itemType) {
        case ItemType::Weapon:
            return {profile.IsWeaponBought(item.m_itemKey), 0};
        case ItemType::Vehicle:
            return {profile.IsVehicleBought(item.m_itemKey), 0};
        case ItemType::Consumable: {
            auto* warehouse = Global::Warehouse();
            auto record =
                warehouse ? warehouse->m_consumableDataManager.GetConsumableForKey(item.m_itemKey) : nullptr;
            return {false, record ? profile.GetConsumableCount(record->m_myType) : 0};
        }
        case ItemType::Currency:
            return {false, IsCurrencyKey(item.m_itemKey)
                               ? Balance(&profile, UIManager::GetCurrencyItem(item.m_itemKey, 0).type)
                               : 0};
        default:
            return {};
    }
}

// Tells the effect of a claim from the difference between the two readings, not from the amount
// the crate promised. If a claim of 5 raises a consumable from 8 to a cap of 10, the text is "2,
// owned 10".
std::string Granted(const GatchaItem& item, const Holding& before, const Holding& after) {
    switch (item.m_itemType) {
        case ItemType::Weapon:
        case ItemType::Vehicle:
            if (before.owned) return "nothing, already owned";
            return after.owned ? Describe(item) : "nothing";
        case ItemType::Consumable:
            return std::to_string(after.count - before.count) + ", owned " + std::to_string(after.count);
        case ItemType::Currency:
            if (!IsCurrencyKey(item.m_itemKey)) return "nothing";
            return std::to_string(after.count - before.count) + " " +
                   CurrencyName(UIManager::GetCurrencyItem(item.m_itemKey, 0).type);
        default:
            return "nothing";
    }
}

// FillTile builds a localization key from this name, for example "Cannon" becomes "KEY_cannon", so
// changing a name here also changes which text is looked up. A group without a case gives its
// number.
std::string GroupName(TypeInfoScript::WeaponGroup group) {
    using G = TypeInfoScript::WeaponGroup;
    switch (group) {
        case G::Machinegun:
            return "Machinegun";
        case G::Cannon:
            return "Cannon";
        case G::Howitzer:
            return "Howitzer";
        case G::Rocket:
            return "Rocket";
        case G::Missile:
            return "Missile";
        case G::Bomb:
            return "Bomb";
        case G::AMR:
            return "AMR";
        default:
            return std::to_string(static_cast<int>(group));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The reel's rules.

std::vector<GatchaScreenController::Entry> GatchaScreenController::BuildReel(const GatchaDataPack& crate,
                                                                             const PlayerProfile& profile) {
    // Owned weapons and aircraft drop out, and their odds are shared equally among the items that
    // remain. Take an owned weapon at 20, B at 20 and C at 60: B and C get 10 each and become 30
    // and 70. The lowest is 30, so B gets one tile and C floor(70 / 30) = 2, a reel of three.
    std::vector<Entry> kept;
    float owned = 0.0f;
    for (const auto& item : crate.m_gatchaItemList) {
        if (!item) continue;
        const bool isOwned =
            (item->m_itemType == ItemType::Weapon && profile.IsWeaponBought(item->m_itemKey)) ||
            (item->m_itemType == ItemType::Vehicle && profile.IsVehicleBought(item->m_itemKey));
        if (isOwned) {
            owned += item->m_probablity;
            continue;
        }
        // A copy, because the share added below would otherwise change the crate's own data and
        // grow again with each rebuild.
        kept.push_back(std::make_shared<GatchaItem>(*item));
    }
    // With all items owned there is nobody to share with, and the test also prevents a division by
    // zero. The reel then comes back empty, which OnBuy checks before it takes any money.
    if (owned > 0.0f && !kept.empty()) {
        const float share = owned / static_cast<float>(kept.size());
        for (auto& e : kept) e->m_probablity += share;
    }
    float lowest = 100.0f;
    for (const auto& e : kept)
        if (e->m_probablity < lowest) lowest = e->m_probablity;
    std::vector<Entry> reel;
    for (const auto& e : kept) {
        // Odds of 0 or below are not crate data; such an item still gets its one tile.
        const int copies = lowest > 0.0f ? static_cast<int>(std::floor(e->m_probablity / lowest)) : 1;
        // The copies are pointers to one entry, so a repeated tile leads to the same item object.
        for (int i = 0; i < std::max(copies, 1); ++i) reel.push_back(e);
    }
    // Spreads the copies of an item over the reel, where they would otherwise sit side by side.
    ListExtension::Shuffle(reel);
    return reel;
}

GatchaScreenController::Entry GatchaScreenController::EntryForDraw(const std::vector<Entry>& reel, float r) {
    // Lays the odds end to end as ranges that include their start but not their end. With odds of
    // 30 and 70, a draw of 29.9 gives the first entry and 30 the second; a draw of 100 lies past
    // the last range and gives null.
    float sum = 0.0f;
    for (const auto& e : reel) {
        if (sum <= r && r < sum + e->m_probablity) return e;
        sum += e->m_probablity;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Showing and leaving.

void GatchaScreenController::OnEnable() {
    StoreUIController::OnEnable();
    if (m_btnInstigator) m_btnInstigator->gameObject()->SetActive(true);
    if (m_doneBtn) m_doneBtn->SetActive(true);
    // The flag keeps repeated showing from subscribing twice, which would run the selection twice
    // per press, and tells OnDisable whether there is something to undo.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(this,
                                                             &GatchaScreenController::SetSelectedGatcha);
        m_subscribed = true;
    }
    if (m_infiniteRollGrp) {
        m_infiniteRollGrp->scroll = true;
        m_infiniteRollGrp->applyAlpha = false;
        // OnDisable leaves these listeners in place, so they are cleared before being added again;
        // otherwise each showing would add another pair and a focused tile would be handled
        // several times.
        m_infiniteRollGrp->OnFocus.RemoveAllListeners();
        m_infiniteRollGrp->OutOfFocus.RemoveAllListeners();
        m_infiniteRollGrp->OnFocus.AddListener([this](engine::GameObject* tile) { OnFocus(tile); });
        m_infiniteRollGrp->OutOfFocus.AddListener([this](engine::GameObject* tile) { OutFocus(tile); });
    }
}

void GatchaScreenController::OnDisable() {
    if (m_spinningIndicator) m_spinningIndicator->SetActive(false);
    if (m_claimBtn) m_claimBtn->SetActive(false);
    if (m_stopBtn) m_stopBtn->SetActive(false);
    if (m_bottomBarControllerRef && m_subscribed)
        m_bottomBarControllerRef->ButtonPressEvent.Unsubscribe(this,
                                                               &GatchaScreenController::SetSelectedGatcha);
    m_subscribed = false;
    m_gatchaModelList.clear();
    m_selectedItem = nullptr;
    // Also needed for the next showing: SetSelectedGatcha ignores the crate that is already
    // selected, so a leftover selection would keep the same crate from setting up its button and
    // reel again.
    m_selectedGatchaPack = nullptr;
    if (m_btnInstigator) m_btnInstigator->Clear();
    StoreUIController::OnDisable();
}

void GatchaScreenController::PopulateBottomBar() {
    auto* profile = Profile();
    auto* warehouse = Global::Warehouse();
    if (m_bottomBarControllerRef && profile && warehouse) {
        auto& bar = *m_bottomBarControllerRef;
        bar.Clear();
        const auto crates =
            warehouse->m_gatchaDataManager.GetGatchaPacksForTier(profile->GetLastUnclockedTier());
        const int n = static_cast<int>(crates.size());
        // The bar has at least four tiles. With 2 crates, tiles 0 and 1 show them and tiles 2 and
        // 3 become "coming soon"; with 6 crates there are six tiles and no filler.
        bar.SetUpBottomBar("SingleText", std::max(n, 4), 0, true, true);
        const auto& tiles = bar.SpawnedObjects();
        auto* gm = GlobalManager::Get();
        // Stays empty without a UI manager or a selected key. An empty optional equals no string,
        // so the comparison below then preselects nothing.
        const std::optional<std::string> preselect = UI() ? UI()->m_selectedKey : std::nullopt;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            auto* tile = tiles[static_cast<std::size_t>(i)].get();
            auto* container = tile ? tile->GetComponent<SingleImageContainer>() : nullptr;
            if (!container) continue;
            if (i >= n) {
                container->SetToComingSoon();
                continue;
            }
            const auto& crate = crates[static_cast<std::size_t>(i)];
            if (container->m_mainImage) {
                container->m_mainImage->sprite = GeneralUtils::UtilityClass::Load<engine::Sprite>(
                    "UIIcons/GatchaIcon/" + crate->m_iconName);
                container->m_mainImage->SetNativeSize();
            }
            if (container->m_headingText) container->m_headingText->SetText(Tr(crate->m_name));
            tile->SetName(crate->m_key);
            if (crate->m_key == preselect) {
                // Selects the crate as a press in the bar would, so the button, texts and reel are
                // ready when the screen appears; the tile itself has to be marked separately.
                SetSelectedGatcha(crate->m_key);
                container->SetToSelectState();
            }
            const auto& onOffer = gm && gm->m_notificationManager ? gm->m_notificationManager->GatchaOnOffer()
                                                                  : std::vector<std::string>{};
            if (std::find(onOffer.begin(), onOffer.end(), crate->m_key) != onOffer.end())
                AddNotificationOnButtons(container, "MYSTERY CRATES");
            ShowDiscount(crate.get(), container->m_offertag.get());
        }
    }
    StoreUIController::PopulateBottomBar();
}

// ---------------------------------------------------------------------------------------------------------
// Selecting a crate.

void GatchaScreenController::SetSelectedGatcha(const std::string& key) {
    // Pressing the selected crate again must not rebuild the reel, which would shuffle it anew.
    if (m_selectedGatchaPack && m_selectedGatchaPack->m_key == key) return;
    if (m_doneBtn) m_doneBtn->SetActive(true);
    auto* warehouse = Global::Warehouse();
    // An unknown key leaves no crate selected, and OnBuy then returns before charging.
    m_selectedGatchaPack = warehouse ? warehouse->m_gatchaDataManager.GetGatchaForKey(key) : nullptr;
    if (!m_selectedGatchaPack) return;
    m_gatchaModelList = {};
    if (m_btnInstigator) m_btnInstigator->Clear();
    const auto& crate = *m_selectedGatchaPack;
    if (m_nameText) m_nameText->SetText(Tr(crate.m_name));
    if (m_descText) m_descText->SetText(Tr(crate.m_desc));
    if (iPanel) iPanel->SetText("Title", Tr("key_gacha") + " > " + Tr(crate.m_name));
    // The button receives the price before discounts, as SetupBuyButton works out a running
    // discount itself.
    SetupBuyButton(crate.Cost().GetNonZeroCurrency(), crate, false, 0.0f);
    // The spin caption goes on the plain button only; a spawned object whose name contains
    // DISCOUNTBUTTON keeps its own text.
    if (m_btnInstigator && m_btnInstigator->m_spawnedBtnGO &&
        m_btnInstigator->m_spawnedBtnGO->name().find(ButtonInstigator::DISCOUNTBUTTON) == std::string::npos)
        m_btnInstigator->SetPreText(Tr("key_spin"));
    BuildTiles();
}

void GatchaScreenController::ClearTiles() {
    if (!m_infiniteRollGrp) return;
    // The children are collected first because DestroyImmediate removes them from the parent at
    // once, which would disturb a loop running over the live child list.
    std::vector<engine::Ref<engine::GameObject>> tiles;
    for (auto* child : m_infiniteRollGrp->transform()->children()) tiles.emplace_back(child->gameObject());
    for (auto& tile : tiles)
        if (tile) engine::Object::DestroyImmediate(tile.get());
}

// Runs when a crate is selected and again after a claim. It replaces m_gatchaItems, the list OnBuy
// tests for emptiness and PickItemFromNewGatcha searches, so entries and tiles have to be rebuilt
// together.
void GatchaScreenController::BuildTiles() {
    auto* profile = Profile();
    if (!m_selectedGatchaPack || !profile) return;
    m_gatchaItems = BuildReel(*m_selectedGatchaPack, *profile);
    // Counts tiles, not different items: one item with two copies adds 2.
    if (m_countText) m_countText->SetText(std::to_string(m_gatchaItems.size()));
    // The reel shows the crate on show only.
    ClearTiles();
    if (!m_gatchaItem || !m_infiniteRollGrp) return;
    for (const auto& entry : m_gatchaItems) {
        auto* tile = engine::Instantiate(m_gatchaItem.get(), nullptr, false);
        // FillTile sets the type for consumables only, so it starts from NONE here. Init comes
        // after filling, since it shows or hides the background and ring by that type.
        if (auto* c = tile->GetComponent<GatchaItemContainer>())
            c->ConsumableType = TypeInfoScript::ConsumableType::NONE;
        FillTile(tile, *entry);
        if (auto* c = tile->GetComponent<GatchaItemContainer>()) c->Init();
        m_infiniteRollGrp->AddItem(tile, entry->m_itemKey);
    }
}

void GatchaScreenController::FillTile(engine::GameObject* tile, const GatchaItem& item) const {
    auto* c = tile->GetComponent<GatchaItemContainer>();
    auto* warehouse = Global::Warehouse();
    if (!c || !warehouse) return;
    // Set before the record is looked up, so even a tile whose item has no warehouse record can be
    // matched to its entry when the reel stops on it.
    c->Key = item.m_itemKey;
    using GeneralUtils::UtilityClass;
    auto setImage = [c](engine::Sprite* s) {
        if (c->m_itemImage) c->m_itemImage->sprite = s;
    };
    switch (item.m_itemType) {
        case ItemType::Weapon:
            if (auto w = warehouse->m_weaponDataManager.GetWeaponForKey(item.m_itemKey)) {
                setImage(UtilityClass::Load<engine::Sprite>("UIIcons/WeaponsIconSideways/" + w->m_iconName +
                                                            "_Sideways"));
                // The sideways weapon pictures need a wide frame. Only a RectTransform has a size
                // to set, hence the cast, and with another kind of transform the size stays as it
                // is.
                if (c->m_itemImage)
                    if (auto* rect = dynamic_cast<engine::RectTransform*>(c->m_itemImage->transform()))
                        rect->SetSizeDelta({300.0f, 150.0f});
                c->ItemHeader = Tr("KEY_" + TextHelpers::ToLower(
                                                GroupName(w->m_myType)));  // the table's keys are lower case
                c->ItemDesc = Tr(w->m_name) + " " + std::to_string(w->m_threatRating);
            }
            return;
        case ItemType::Vehicle:
            if (auto v = warehouse->m_vehicleDataManager.GetVehicleForKey(item.m_itemKey)) {
                setImage(UtilityClass::Load<engine::Sprite>("UIIcons/VehiclesIcon/" + v->m_iconName));
                c->ItemHeader = v->m_myType == eVehicleType::LOWALITITUDE ? "LOWALITITUDE" : "HIGHALTITUDE";
                c->ItemDesc = Tr(v->m_name) + " " + std::to_string(v->m_baseThreatRating);
            }
            return;
        case ItemType::Consumable:
            if (auto r = warehouse->m_consumableDataManager.GetConsumableForKey(item.m_itemKey)) {
                if (auto* ui = UI()) setImage(ui->GetConsumableImage(r->m_myType));
                c->ItemHeader = Tr("key_consumable_" + ConsumableLoadOut::TypeName(r->m_myType));
                c->ItemDesc = "X" + std::to_string(item.m_itemCount);
                c->ConsumableType = r->m_myType;
                if (c->m_consumableRing)
                    c->m_consumableRing->color = ColorManager::GetColorForActiveConusmableType(r->m_myType);
                if (c->m_consumableBG)
                    c->m_consumableBG->color = ColorManager::GetColorForConusmableType(r->m_myType);
            }
            return;
        case ItemType::Currency: {
            // Only the currency type is wanted from this call, so the amount is passed as 0; the
            // tile's count comes from the item.
            const CurrencyItem money = UIManager::GetCurrencyItem(item.m_itemKey, 0);
            if (auto* ui = UI()) setImage(ui->GetCurrencyIcon(money.type));
            c->ItemHeader = Tr("key_" + TextHelpers::ToLower(item.m_itemKey));
            c->ItemDesc = "X" + std::to_string(item.m_itemCount);
            return;
        }
        default:
            return;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Spinning, stopping and claiming.

void GatchaScreenController::OnBuy() {
    StoreUIController::OnBuy();
    if (!m_selectedGatchaPack) return;
    const auto& crate = *m_selectedGatchaPack;
    SendEvent("Store_Gatcha_SubMenu", "Buy", crate.m_key, "Unlocked", nullptr);
    // A reel without tiles can never come to rest on a result: the spin is not sold.
    if (m_gatchaItems.empty()) {
        engine::Debug::LogWarning("GatchaScreenController: every item of " + crate.m_key +
                                  " is owned; nothing to spin for");
        return;
    }
    auto* profile = Profile();
    if (!profile) return;
    // Unlike the amount given to the button setup, this is the price after a running discount, and
    // the same value is tested, charged, logged and reported.
    const CurrencyItem price = GetBuyCurrencyForItem(crate, 0.0f);
    if (profile->CanBuy(price)) {
        // Payment comes before the spin and before the event, so the account balance that
        // SendEvent reads is the one after the purchase.
        profile->OnSuccessfulPurchase(price);
        engine::Debug::Log("crate store: spun " + crate.m_key + " for " + std::to_string(price.value) + " " +
                           CurrencyName(price.type));
        SpinTheWheel();
        SendEvent("Asset_Buy", "Mystery_Crates", crate.m_key, "", &price);
    } else {
        engine::Debug::Log("crate store: " + crate.m_key + " costs " + std::to_string(price.value) + " " +
                           CurrencyName(price.type) + ", more than the wallet holds; no spin");
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                crate.Cost().GetNonZeroCurrency(), [this] { OnBuy(); }, false);
    }
}

void GatchaScreenController::SpinTheWheel() {
    // Stays set for the whole spin and is cleared only in OnClaim. The action and done buttons
    // hidden below come back later still, in ResetInfiniteGroupAlpha, so neither is on show while
    // a paid result is open.
    Mainscript::OverrideBackKey = true;
    if (m_infiniteRollGrp) m_infiniteRollGrp->scroll = false;
    if (m_btnInstigator) m_btnInstigator->gameObject()->SetActive(false);
    if (m_doneBtn) m_doneBtn->SetActive(false);
    if (m_spinningIndicator) m_spinningIndicator->SetActive(true);
    // The stop button appears only after this delay, so the reel turns for at least
    // m_showStopTimer before it can be stopped.
    Invoke("ShowStop", m_showStopTimer);
    if (m_infiniteRollGrp) m_infiniteRollGrp->SetAnimate(true);
    ToggleCanvas(false);
}

// Plays the tweens with the given id from their start, or with `restart` false puts them back to
// the start without playing. A null object is accepted, so callers can pass a button that is not
// set.
void GatchaScreenController::Tween(engine::GameObject* go, const char* id, bool restart) {
    if (!go) return;
    for (auto* t : go->GetComponents<engine::TweenAnimation>()) {
        if (restart)
            t->RestartById(id);
        else
            t->RewindById(id);
    }
}

void GatchaScreenController::ShowStop() {
    if (!m_stopBtn) return;
    m_stopBtn->SetActive(true);
    if (auto* toggle = m_stopBtn->GetComponent<UIToggleActive>()) toggle->ToggleActive(true);
    Tween(m_stopBtn.get(), "SlideIn", true);
}

void GatchaScreenController::OnStop() {
    if (m_infiniteRollGrp) m_infiniteRollGrp->SetAnimate(false);
    // Despite its name, the flag means that a stop was requested and the result is still open: the
    // next tile to report focus in OnFocus becomes the result.
    m_itemSelected = true;
    PlaySound("button_click");
    if (m_stopBtn)
        if (auto* toggle = m_stopBtn->GetComponent<UIToggleActive>()) toggle->ToggleActive(false);
}

void GatchaScreenController::OnFocus(engine::GameObject* tile) {
    auto* c = tile ? tile->GetComponent<GatchaItemContainer>() : nullptr;
    if (!c) return;
    // The panel follows each tile that comes into focus, also while the reel is spinning; the part
    // after the flag test runs only for the tile it stops on.
    if (iPanel) {
        iPanel->SetText("Name", c->ItemHeader);
        iPanel->SetText("Power", c->ItemDesc);
        iPanel->SetText("Altitude", "");
    }
    if (!m_itemSelected) return;
    // Cleared before the pick, so a further focus event cannot choose a second result for the same
    // spin.
    m_itemSelected = false;
    if (m_spinningIndicator) m_spinningIndicator->SetActive(false);
    PickItemFromNewGatcha(c->Key);
}

void GatchaScreenController::OutFocus(engine::GameObject*) {
    if (!iPanel) return;
    for (const char* name : {"Name", "Power", "Altitude"}) iPanel->SetVisibility(name, false);
}

void GatchaScreenController::PickItemFromNewGatcha(const std::string& key) {
    // The first match is enough, since the copies of an item on the reel share one entry. A key
    // that is not on the reel selects nothing.
    for (const auto& e : m_gatchaItems)
        if (e->m_itemKey == key) return SetSelectedItem(e);
}

void GatchaScreenController::PickItem() {
    const float r = engine::Random::Range(1.0f, 100.0f);
    if (auto e = EntryForDraw(m_gatchaItems, r)) {
        CancelInvoke("SpinGatcha");
        SetSelectedItem(e);
        m_itemSelected = true;
    }
}

void GatchaScreenController::SetSelectedItem(const Entry& entry) {
    // Held until OnClaim grants it; nothing has been given to the player at this point.
    m_selectedItem = entry;
    if (entry)
        engine::Debug::Log(
            "crate store: " + (m_selectedGatchaPack ? m_selectedGatchaPack->m_key : std::string("the reel")) +
            " landed on " + Describe(*entry));
    if (m_infiniteRollGrp) {
        m_infiniteRollGrp->scroll = false;
        m_infiniteRollGrp->applyAlpha = true;
    }
    // Made active before its "UnFold" tween starts below, while the stop button folds away in the
    // same moment. OnClaim rewinds both tweens, so the next spin starts from the unplayed state.
    if (m_claimBtn) m_claimBtn->SetActive(true);
    Tween(m_stopBtn.get(), "Fold", true);
    Tween(m_claimBtn.get(), "UnFold", true);
    if (m_claimText && entry) {
        if (entry->m_itemType == ItemType::Weapon) m_claimText->SetText(Tr("key_WeaponAquired"));
        if (entry->m_itemType == ItemType::Currency) m_claimText->SetText(Tr("key_CurrencyAquired"));
        if (entry->m_itemType == ItemType::Consumable) m_claimText->SetText(Tr("key_PerkAquired"));
    }
    if (m_claimGratification) {
        m_claimGratification->SetActive(true);
        for (auto* t : m_claimGratification->GetComponents<engine::TweenAnimation>()) t->Restart();
    }
    if (iPanel && m_selectedGatchaPack)
        iPanel->SetText("Title", Tr("key_gacha") + " > " + Tr(m_selectedGatchaPack->m_name));
}

void GatchaScreenController::OnClaim() {
    if (m_claimGratification) {
        // Rewound before the object is hidden, so the celebration starts from its first frame at
        // the next win.
        for (auto* t : m_claimGratification->GetComponents<engine::TweenAnimation>()) t->Rewind();
        m_claimGratification->SetActive(false);
    }
    if (m_infiniteRollGrp) {
        // The reel fades towards 0 and is restored by the delayed call below after 1.25 seconds,
        // so the rebuilt tiles are put in place during the fade.
        m_infiniteRollGrp->alphaWeightTarget = 0.0f;
        m_infiniteRollGrp->scroll = true;
    }
    Invoke("ResetInfiniteGroupAlpha", 1.25f);
    Mainscript::OverrideBackKey = false;
    Tween(m_stopBtn.get(), "Fold", false);
    Tween(m_claimBtn.get(), "UnFold", false);
    PlaySound("levelup");
    if (m_claimBtn) m_claimBtn->SetActive(false);
    if (m_stopBtn) m_stopBtn->SetActive(false);
    // A second press finds no selected item and grants nothing, because the first one clears it.
    if (m_selectedItem) {
        const auto item = *m_selectedItem;
        SendEvent("Mystery_Crates_Reward", StoreItemGrant::ItemTypeName(item.m_itemType), item.m_itemKey,
                  std::to_string(item.m_itemCount), nullptr);
        auto* profile = Profile();
        // Read on both sides of the grant, since the difference between the two is what the log
        // reports. Without a profile both stay empty.
        const Holding before = profile ? HoldingOf(*profile, item) : Holding{};
        StoreItemGrant::Grant(item.m_itemType, item.m_itemKey, item.m_itemCount, false);
        const Holding after = profile ? HoldingOf(*profile, item) : Holding{};
        engine::Debug::Log("crate store: claimed " + Describe(item) +
                           (m_selectedGatchaPack ? " from " + m_selectedGatchaPack->m_key : std::string()) +
                           "; granted " + Granted(item, before, after));
        m_selectedItem = nullptr;
        // Without what was just won: a weapon or aircraft won once cannot come up again.
        BuildTiles();
    }
    // Counterpart of the ToggleCanvas(false) in SpinTheWheel.
    ToggleCanvas(true);
}

// Last step of a claim, run 1.25 seconds after it: the reel returns to full weight and scrolls
// without the alpha effect, and only now can the player buy another spin or leave by the done
// button.
void GatchaScreenController::ResetInfiniteGroupAlpha() {
    if (m_infiniteRollGrp) {
        m_infiniteRollGrp->alphaWeightTarget = 1.0f;
        m_infiniteRollGrp->applyAlpha = false;
        m_infiniteRollGrp->scroll = true;
    }
    if (m_btnInstigator) m_btnInstigator->gameObject()->SetActive(true);
    if (m_doneBtn) m_doneBtn->SetActive(true);
}

void GatchaScreenController::OnSliderChange(const engine::Vector2& position) {
    if (!m_pipsController || position.x < 0.0f || position.x > 1.0f) return;
    m_pipsController->SetCurrentIndex(
        static_cast<int>(position.x * static_cast<float>(m_pipsController->PipCount())));
}

void GatchaScreenController::OnDone() {
    StoreUIController::OnDone();
}

// Sends one analytics event. The profile parameters are filled for every event, while parameters 9
// and 10 depend on the event name: a purchase is marked "Sink" and a reward "Source". `paid` is
// null when no money is involved, and the currency fields are then left alone.
void GatchaScreenController::SendEvent(const char* name, const std::string& p0, const std::string& p1,
                                       const std::string& p2, const CurrencyItem* paid) {
    KVAEvent e;
    e.EventName = name;
    e.Param_0 = p0;
    e.Param_1 = p1;
    e.Param_2 = p2;
    FillProfileParams(e);
    const std::string event = name;
    if (event == "Asset_Buy" || event == "Mystery_Crates_Reward" || event == "Mystery_Crates")
        e.Param_9 = "Store";
    if (event == "Asset_Buy" || event == "Mystery_Crates") e.Param_10 = "Sink";
    if (event == "Mystery_Crates_Reward") e.Param_10 = "Source";
    if (paid) {
        e.currencyID = CurrencyByType::AnalyticsId(paid->type);
        e.currencyAmount = std::to_string(paid->value);
        // The balance at the moment of sending, in the currency that was paid.
        e.accountBalance = std::to_string(Balance(Profile(), paid->type));
    }
    e.SendEvent();
}

bool GatchaScreenController::ISActiveConusmableType(TypeInfoScript::ConsumableType type) {
    using Kind = TypeInfoScript::ConsumableType;
    return type == Kind::LA_ROCKETDAMAGE || type == Kind::LA_MGDAMAGE || type == Kind::HA_MISSILEDAMAGE ||
           type == Kind::HA_RAPIDCANNON;
}

void GatchaScreenController::SendKVA(const GatchaDataPack& crate, bool locked) {
    // The crate's price before discounts, whereas the "Asset_Buy" event in OnBuy carries the
    // amount charged. Passing the address of a local is fine, as SendEvent reads it before
    // returning and keeps no pointer.
    const CurrencyItem cost = crate.Cost().GetNonZeroCurrency();
    SendEvent("Mystery_Crates", crate.m_key, "", locked ? "Locked" : "Unlocked", &cost);
}
