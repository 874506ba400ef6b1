/*
 * Runs the packs screen: it fills the bottom bar with the packs of the player's tier, shows the
 * chosen pack's contents and sells it. Selecting a pack sets m_selectedPack, which the layout,
 * pips, purchase and delivery handling all read; it is null until a selection and again once the
 * screen hides. A currency purchase grants, charges and records the pack within OnBuy, whereas a
 * store product is only requested there and finishes when StoreIAPManager::ProductGranted fires.
 * Both routes end in OwnedState. Subscriptions are made in OnEnable and dropped in OnDisable, each
 * behind its own flag.
 */
#include "store/packs/PacksScreenController.h"

#include <algorithm>
#include <cmath>

#include "arsenal/PacksData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/Debug.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/InformationPanel.h"
#include "menu/widgets/PipController.h"
#include "menu/widgets/RolloutGroup.h"
#include "store/BottomBarController.h"
#include "store/ButtonInstigator.h"
#include "store/SingleImageContainer.h"
#include "store/StoreIAPManager.h"
#include "store/StoreItemGrant.h"
#include "store/offers/OfferManager.h"

ENGINE_COMPONENT(PacksScreenController) {
    using P = PacksScreenController;
    // Each member is registered under a literal string, so renaming one in C++ leaves the
    // registered name as it was until the string is changed too.
    type.Base<StoreUIController>()
        .Field("m_templatesForPacks", &P::m_templatesForPacks)
        .Field("m_fontsizeForx", &P::m_fontsizeForx)
        .Field("m_ConsumableBG", &P::m_ConsumableBG)
        .Field("m_imgConsumableBGCircle", &P::m_imgConsumableBGCircle)
        .Field("m_imgConsumableBGHollowCircle", &P::m_imgConsumableBGHollowCircle)
        .Field("m_listObjects", &P::m_listObjects)
        .Field("m_infiniteScroll", &P::m_infiniteScroll)
        .Field("m_nameText", &P::m_nameText)
        .Field("m_descText", &P::m_descText)
        .Field("m_countText", &P::m_countText)
        .Field("m_containsPanel", &P::m_containsPanel)
        .Field("m_containsText", &P::m_containsText)
        .Field("iPanel", &P::iPanel)
        .Field("m_pipController", &P::m_pipController)
        .Method("SetSelectedpack", &P::SetSelectedpack)
        .Method("OnFocus", &P::OnFocus)
        .Method("OutFocus", &P::OutFocus)
        .Method("ScaleObjects", &P::ScaleObjects)
        .Method("OnBuy", &P::OnBuy)
        .Method("OnDone", &P::OnDone);
}

namespace {

// Supplies the account balance for SendEvent; a missing profile or wallet counts as 0, so the
// event can still be sent.
int Balance(PlayerProfile* profile, eCurrencyType type) {
    auto wallet = profile ? profile->Wallet() : nullptr;
    if (!wallet) return 0;
    return CurrencyByType::Balance(*wallet, type);
}

}  // namespace

// Walks the featured list in order, so a later entry for the same pack has no effect. OnBuy asks
// again instead of keeping the value SetSelectedpack used for the button, so the charge follows
// the list as it stands at the purchase.
float PacksScreenController::FeaturedDiscount(const PacksData& pack) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_OfferMgr) return 0.0f;
    for (const auto& entry : gm->m_OfferMgr->FeaturedOfferPackList())
        if (entry.m_PackKey == pack.m_key) return static_cast<float>(entry.m_DiscountPercent);
    return 0.0f;
}

// A pack that can be bought again is never owned for good, even when its key is in the bought
// list. With no profile the answer is false too, so SetSelectedpack then sets up the buy button
// and not the "key_owned" one.
bool PacksScreenController::OwnedForGood(const PacksData& pack) {
    auto* profile = Profile();
    if (!profile || pack.m_CanBeRebought) return false;
    const auto& bought = profile->PacksBought();
    return std::find(bought.begin(), bought.end(), pack.m_key) != bought.end();
}

void PacksScreenController::OnEnable() {
    StoreUIController::OnEnable();
    // The flag guards against a second subscription when OnEnable runs again without an OnDisable
    // between. It is set only when there was a bar to subscribe to.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(this, &PacksScreenController::SetSelectedpack);
        m_subscribed = true;
    }
    // A pack bought as a store product is delivered later, whether or not the screen has a bar.
    if (!m_listensForDelivery) {
        StoreIAPManager::ProductGranted.Subscribe(this, &PacksScreenController::OnProductDelivered);
        m_listensForDelivery = true;
    }
    Profile();
}

void PacksScreenController::OnDisable() {
    // Must be cleared: SetSelectedpack returns early when the key equals the current pack's, so a
    // kept pack would stop the details from being filled when the same pack is chosen after the
    // screen reopens.
    m_selectedPack = nullptr;
    if (m_subscribed) {
        // The bar reference may be gone by now, so it is tested again. The flag is reset either
        // way, which lets the next OnEnable subscribe to the bar it then finds.
        if (m_bottomBarControllerRef)
            m_bottomBarControllerRef->ButtonPressEvent.Unsubscribe(this,
                                                                   &PacksScreenController::SetSelectedpack);
        m_subscribed = false;
    }
    if (m_listensForDelivery) {
        StoreIAPManager::ProductGranted.Unsubscribe(this, &PacksScreenController::OnProductDelivered);
        m_listensForDelivery = false;
    }
    if (m_infiniteScroll) {
        m_infiniteScroll->ReInitiate();
        auto* reel = m_infiniteScroll->transform();
        // Counts down from the last child so that the indexes still to be visited stay valid even
        // if a destroyed child leaves the reel at once.
        for (int i = reel->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(reel->GetChild(i)->gameObject());
    }
    if (m_btnInstigator) m_btnInstigator->Clear();
    StoreUIController::OnDisable();
}

void PacksScreenController::PopulateBottomBar() {
    auto* profile = Profile();
    auto* gm = GlobalManager::Get();
    // The tiles need the bar, the profile and the warehouse together; if one is missing they are
    // left alone and only the base class's part runs.
    if (m_bottomBarControllerRef && profile && gm && gm->m_dataWarehouse) {
        auto& bar = *m_bottomBarControllerRef;
        const auto packs =
            gm->m_dataWarehouse->m_packsDataManager.GetPacksForTier(profile->GetLastUnclockedTier());
        const int n = static_cast<int>(packs.size());
        bar.Clear();
        // At least four tiles are asked for: with two packs, n is 2 and the tiles at index 2 and 3
        // are marked as coming soon below, while six packs ask for six.
        bar.SetUpBottomBar("SingleText", std::max(n, 4), 0, false, true);
        // An empty optional equals no string, so without a requested key the comparison below
        // matches no pack and nothing is preselected.
        const std::optional<std::string> preselect = UI() ? UI()->m_selectedKey : std::nullopt;
        const auto& tiles = bar.SpawnedObjects();
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
            auto* tile = tiles[static_cast<std::size_t>(i)].get();
            auto* container = tile ? tile->GetComponent<SingleImageContainer>() : nullptr;
            if (!container) continue;
            if (i >= n) {
                container->SetToComingSoon();
                continue;
            }
            const auto& pack = packs[static_cast<std::size_t>(i)];
            if (container->m_mainImage) {
                container->m_mainImage->sprite =
                    GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/PacksIcon/" + pack->m_iconName);
                container->m_mainImage->SetNativeSize();
            }
            container->m_isUnloadRequired = false;
            if (container->m_headingText) container->m_headingText->SetText(Tr(pack->m_name));
            tile->SetName(pack->m_key);
            // Preselection goes through SetSelectedpack, as a press does, so the details and the
            // buy button are filled. The tile's selected look is set separately, and so also
            // appears when that call returned early because the pack was already on show.
            if (pack->m_key == preselect) {
                SetSelectedpack(pack->m_key);
                container->SetToSelectState();
            }
            if (gm->m_notificationManager) {
                const auto& onOffer = gm->m_notificationManager->PacksOnOffer();
                if (std::find(onOffer.begin(), onOffer.end(), pack->m_key) != onOffer.end())
                    AddNotificationOnButtons(container, "PACKS");
            }
            // An owned pack that cannot be bought again gets no discount tag, in step with
            // SetSelectedpack, which gives it no buy button.
            if (!OwnedForGood(*pack)) ShowDiscount(pack.get(), container->m_offertag.get());
        }
    }
    StoreUIController::PopulateBottomBar();
}

// Choosing the pack already on show does nothing, which spares a rebuild and a second menu event.
// A key that yields no pack, or a missing warehouse, leaves m_selectedPack null, after which OnBuy
// has nothing to sell.
void PacksScreenController::SetSelectedpack(const std::string& key) {
    if (m_selectedPack && m_selectedPack->m_key == key) return;
    auto* gm = GlobalManager::Get();
    m_selectedPack =
        gm && gm->m_dataWarehouse ? gm->m_dataWarehouse->m_packsDataManager.GetPackForKey(key) : nullptr;
    if (!m_selectedPack) return;
    const auto& pack = *m_selectedPack;
    // The previous pack's buttons go first, because the ownership test below sets up a new one.
    if (m_btnInstigator) m_btnInstigator->Clear();
    SendEvent("Store_Packs_Menu", pack.m_key, "", "Unlocked", nullptr, false);
    const int n = static_cast<int>(pack.m_packItems.size());
    if (m_pipController) m_pipController->SetUpPips(n);
    if (m_nameText) m_nameText->SetText(Tr(pack.m_name));
    if (m_descText) m_descText->SetText(Tr(pack.m_desc));
    if (m_countText) m_countText->SetText(std::to_string(n));
    PopulatePacks();
    if (!OwnedForGood(pack)) {
        SetupBuyButton(pack.Cost().GetNonZeroCurrency(), pack, false, FeaturedDiscount(pack));
    } else if (m_btnInstigator) {
        m_btnInstigator->SpawnButton(ButtonInstigator::GOTOBUTTON);
        m_btnInstigator->SetButtonProps(Tr("key_owned"), false);
    }
    if (m_containsPanel) {
        m_containsPanel->SetActive(true);
        if (m_containsText)
            m_containsText->SetText(Tr("key_contains") + " " + std::to_string(n) + " " + Tr("key_items"));
    }
    if (iPanel) iPanel->SetText("Title", Tr(pack.m_name));
}

// Clears what the last pack left, backgrounds and layouts both, before it tests for a pack, so a
// call without a selection leaves no layout showing.
void PacksScreenController::PopulatePacks() {
    for (auto& bg : _instantiatedConsumableContainer)
        if (bg) engine::Object::Destroy(bg.get());
    _instantiatedConsumableContainer.clear();
    for (auto& t : m_templatesForPacks)
        if (t.m_templateConainer) t.m_templateConainer->SetActive(false);
    if (!m_selectedPack) return;
    const std::size_t n = m_selectedPack->m_packItems.size();
    // Layouts are indexed by item count: a pack of three uses m_templatesForPacks[2]. Zero has to
    // be refused here, because n - 1 on an unsigned zero would wrap round to a huge index.
    if (n == 0 || n > m_templatesForPacks.size()) {
        engine::Debug::LogError("PacksScreenController: no content layout for a pack of " +
                                std::to_string(n) + " items");
        return;
    }
    const auto& layout = m_templatesForPacks[n - 1];
    if (layout.m_templateConainer) layout.m_templateConainer->SetActive(true);
    int threat = 0, maxThreat = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const auto& item = m_selectedPack->m_packItems[j];
        // A null entry is skipped but still uses up its slot, as j indexes items and slots alike.
        if (!item) continue;
        layout.FillSlot(j, *item, m_fontsizeForx, threat, maxThreat);
        // FillSlot tests this bound for itself, but the code below indexes the slots directly and
        // needs the test again.
        if (j >= layout.m_allItemsInTemplate.size()) continue;
        // A currency item takes the second branch as well; PlaceConsumableBackground returns null
        // for it, so no background is kept.
        if (item->m_itemType == TypeInfoScript::eItemType::Weapon ||
            item->m_itemType == TypeInfoScript::eItemType::Vehicle) {
            TemplateForOTOPacks::HideConsumableCircles(m_imgConsumableBGCircle.get(),
                                                       m_imgConsumableBGHollowCircle.get());
        } else if (auto* bg = TemplateForOTOPacks::PlaceConsumableBackground(
                       layout.m_allItemsInTemplate[j], *item, m_ConsumableBG.get(),
                       m_imgConsumableBGCircle.get(), m_imgConsumableBGHollowCircle.get())) {
            // Removing the copy is this class's task, so it is held here until the next
            // PopulatePacks destroys it.
            _instantiatedConsumableContainer.emplace_back(bg);
        }
    }
    if (!iPanel) return;
    // Only weapons add to the sums, so a pack of vehicles, consumables or currency ends at 0 and
    // has its power line hidden. Two weapons rated 3 of 5 and 2 of 4 give "5/9" below.
    if (threat < 1) {
        iPanel->SetVisibility("Power", false);
        return;
    }
    iPanel->SetText("Power",
                    Tr("key_power") + " " + std::to_string(threat) + "/" + std::to_string(maxThreat));
}

void PacksScreenController::OnBuy() {
    if (m_selectedPack) {
        // Holds its own shared pointer, so the pack outlives a change of m_selectedPack made while
        // the purchase calls run.
        const auto pack = m_selectedPack;
        auto* profile = Profile();
        if (pack->IsDirectIap()) {
            // The lookup comes first, so BuyProduct is asked only for a product the store has an
            // item for. Nothing is granted here; OnProductDelivered picks the purchase up again.
            if (auto* store = StoreIAPManager::Instance())
                if (store->GetItemForKey(pack->m_AndroidIapId)) store->BuyProduct(pack->m_AndroidIapId);
        } else if (profile) {
            SendEvent("Store_Packs_SubMenu", "Buy", pack->m_key, "Unlocked", nullptr, false);
            // Worked out once and used for the affordability test, the charge and the event, so
            // the three agree.
            const CurrencyItem price = GetBuyCurrencyForItem(*pack, FeaturedDiscount(*pack));
            if (profile->CanBuy(price)) {
                for (const auto& item : pack->m_packItems)
                    if (item) StoreItemGrant::GrantStorePackItem(*item);
                profile->OnSuccessfulPurchase(price);
                // Sent after OnSuccessfulPurchase, so the account balance SendEvent reads is the
                // one that call leaves.
                SendEvent("Asset_Buy", "Packs", pack->m_key, "", &price, true);
                // Packs that can be bought again are recorded too, so a key may appear more than
                // once. OwnedForGood copes with that: it only asks whether the key is present, and
                // tests m_CanBeRebought before it looks.
                profile->PacksBought().push_back(pack->m_key);
                OwnedState();
            } else if (auto* popups = PopupController::Instance()) {
                // The callback runs OnBuy from the start, so the selected pack, the discount and
                // the balance are read again and not carried over from this attempt.
                popups->ActivateInsufficientCurrencyPopup(
                    price, [this] { OnBuy(); }, false);
            }
        }
    }
    StoreUIController::OnBuy();
}

// The event may name a product other than the one on show, so the id is matched against the
// selected pack's store id or its key. Without a match, or with no pack selected, the screen stays
// as it is.
void PacksScreenController::OnProductDelivered(std::string productId) {
    if (m_selectedPack && (productId == m_selectedPack->m_AndroidIapId || productId == m_selectedPack->m_key))
        DeployItems();
}

void PacksScreenController::DeployItems() {
    // The store's delivery granted the contents (equipped, with "Pack_Reward") and recorded the pack, once
    // per transaction; what is left here is the screen's owned state.
    OwnedState();
}

// A pack that can be bought again only has its button disabled. One owned for good also loses its
// notifications and has the button replaced by the same "key_owned" one that SetSelectedpack
// shows, so the screen looks alike before and after a reselection.
void PacksScreenController::OwnedState() {
    if (!m_selectedPack) return;
    const bool forGood = !m_selectedPack->m_CanBeRebought;
    if (forGood) DisableNotifications(8, m_selectedPack->m_key);
    if (m_btnInstigator) m_btnInstigator->SetEnabled(false);
    if (forGood && m_btnInstigator) {
        m_btnInstigator->Clear();
        m_btnInstigator->SpawnButton(ButtonInstigator::GOTOBUTTON);
        m_btnInstigator->SetButtonProps(Tr("key_owned"), false);
    }
    StartTheBling();
}

void PacksScreenController::OnSliderChange(const engine::Vector2& position) {
    if (!m_pipController || !m_selectedPack) return;
    const int n = static_cast<int>(m_selectedPack->m_packItems.size());
    // Maps a scroll position from 0 to 1 onto item indexes by truncating: with four items, 0.5
    // gives 1.5 and so index 1, and the last index, 3, is reached only at 1.
    m_pipController->SetCurrentIndex(static_cast<int>(position.x * static_cast<float>(n - 1)));
}

// Works from the tile's own texts, not from m_selectedPack, and leaves the panel alone when the
// object has no SingleImageContainer. A missing heading or power text counts as empty.
void PacksScreenController::OnFocus(engine::GameObject* tile) {
    auto* container = tile ? tile->GetComponent<SingleImageContainer>() : nullptr;
    if (!iPanel || !container) return;
    iPanel->SetText("Title", "POWER PACK > " + (container->m_headingText ? container->m_headingText->text()
                                                                         : std::string()));
    iPanel->SetText("Power", container->m_power ? container->m_power->text() : std::string());
}

void PacksScreenController::ScaleObjects() {
    for (const auto& go : m_listObjects) {
        if (!go) continue;
        const float x = go->transform()->position().x;
        // At x = 0.5 the scale is 1.5. At x = 1.5 the difference is 0.5, which the clamp lifts to
        // 1, so an object starts to grow only once it is nearer than 1 unit.
        const float s = x > -2.0f && x < 2.0f ? std::clamp(2.0f - std::abs(x), 1.0f, 2.0f) : 1.0f;
        go->transform()->SetLocalScale(engine::Vector3(s, s, s));
    }
}

void PacksScreenController::OnDone() {
    StoreUIController::OnDone();
}

void PacksScreenController::SendEvent(const char* name, const std::string& p0, const std::string& p1,
                                      const std::string& p2, const CurrencyItem* paid, bool storeTail) {
    KVAEvent e;
    e.EventName = name;
    e.Param_0 = p0;
    e.Param_1 = p1;
    e.Param_2 = p2;
    FillProfileParams(e);
    // The tail is for purchase events: one with a price is marked "Sink", as currency leaves the
    // player, and one without is marked "Source".
    if (storeTail) {
        e.Param_9 = "Store";
        e.Param_10 = paid ? "Sink" : "Source";
    }
    // The menu and button events pass null here, so their currency fields keep the values a new
    // KVAEvent has.
    if (paid) {
        e.currencyID = CurrencyByType::AnalyticsId(paid->type);
        e.currencyAmount = std::to_string(paid->value);
        e.accountBalance = std::to_string(Balance(Profile(), paid->type));
    }
    e.SendEvent();
}
