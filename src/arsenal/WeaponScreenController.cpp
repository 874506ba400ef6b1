/*
 * Runs the store screen for the weapon group chosen in the UI manager: a bar of weapon tiles, and
 * the details, model and button of one selected weapon. PopulateBottomBar fills the tiles and
 * picks the first selection, tile presses come in through SetWeaponFromButton, and both lead to
 * SetSelectedWeapon, which updates m_selectedWeapon and everything shown for it. OnBuy charges by
 * the price remembered in m_shownPrice, then selects the weapon again and refreshes the tiles.
 * Tile i stands for entry i of WeaponList, so filling and refreshing must use the same list order.
 * m_lastSpawnedModel tells a finished model load whether it is still wanted.
 */
#include "arsenal/WeaponScreenController.h"

#include <algorithm>
#include <cctype>

#include "arsenal/ExclusiveItemDataManager.h"
#include "arsenal/WeaponContainer.h"
#include "arsenal/WeaponDataManager.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/DataPaths.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/HangarScreenNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "menu/widgets/StarRating.h"
#include "rendering/rotate.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/CurrencyContainer.h"
#include "store/StoreNavigationController.h"

ENGINE_COMPONENT(WeaponScreenController) {
    using S = WeaponScreenController;
    type.Base<StoreUIController>();
    type.Field("iPanel", &S::iPanel)
        .Field("m_StarRating", &S::m_StarRating)
        .Field("m_weaponDesc", &S::m_weaponDesc)
        .Field("m_maxText", &S::m_maxText)
        .Field("m_threatRatingMax", &S::m_threatRatingMax)
        .Field("m_maxedText", &S::m_maxedText)
        .Field("m_requiredLvl", &S::m_requiredLvl)
        .Field("UnlockPanel", &S::UnlockPanel);
    type.Method("OnUpgradeWeapon", &S::OnUpgradeWeapon);
    type.Method("OnFulScreenWeapon", &S::OnFulScreenWeapon);
}

namespace {

using GeneralUtils::StringOperations;

using controls::Show;

std::string White(const std::string& text) {
    return ColorManager::SetColor(ColorManager::WhiteColor(), text);
}

// Gives null when there is no manager to ask. A non-null entry takes precedence over level and
// price when SetSelectedWeapon chooses the button.
std::shared_ptr<ExclusiveDataItem> ExclusiveEntry(const std::string& key) {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_exclsvItemManager
               ? gm->m_exclsvItemManager->GetExclusiveItemData(key, TypeInfoScript::eItemType::None)
               : nullptr;
}

// Without a profile or its data the level is 0, so every weapon that requires level 1 or more
// counts as locked.
int WeaponScreenPlayerLevel(PlayerProfile* profile) {
    auto data = profile ? profile->PlayerData() : nullptr;
    return data ? data->Level() : 0;
}

// A group without a store tab gives an empty name. PopulateBottomBar lower-cases the name and puts
// "KEY_" before it to form the translation key.
std::string GroupName(TypeInfoScript::WeaponGroup group) {
    for (const auto& [g, name] : StoreNavigationController::kWeaponTabs)
        if (g == group) return name;
    return "";
}

// The length of the Damage ladder decides how many stars a tile is set up with; a weapon without
// that ladder gets 0.
int DamageLevels(const WeaponData& weapon) {
    auto ladder = weapon.GetWeaponUpgrades(eUprgradableProps::Damage);
    return ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
}
}  // namespace

// Takes the selected group, removes weapons locked for the player's tier (tier index 0 without a
// profile) and rearranges the rest. The list is a local one, so the rearranging does not alter the
// catalogue's order.
std::vector<std::shared_ptr<WeaponData>> WeaponScreenController::WeaponList() {
    auto* catalogue = Global::Warehouse();
    auto* ui = UI();
    auto* profile = Profile();
    if (!catalogue || !ui) return {};
    auto list =
        ui->RemoveTierLockedWeapons(catalogue->m_weaponDataManager.GetWeaponsOfType(ui->m_WeaponGrpSelected),
                                    profile ? profile->CurrentTierIndex() : 0);
    UIManager::RearrangeList(list);
    return list;
}

void WeaponScreenController::OnEnable() {
    StoreUIController::OnEnable();
    // The flag keeps a second enable without a disable between them from subscribing again.
    // OnDisable resets it together with the unsubscribe, so the two must change together.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(this,
                                                             &WeaponScreenController::SetWeaponFromButton);
        m_subscribed = true;
    }
    Profile();
}

void WeaponScreenController::OnDisable() {
    if (m_bottomBarControllerRef) {
        m_bottomBarControllerRef->Clear();
        m_bottomBarControllerRef->ButtonPressEvent.Unsubscribe(this,
                                                               &WeaponScreenController::SetWeaponFromButton);
    }
    m_subscribed = false;
    if (m_btnInstigator) m_btnInstigator->Clear();
    // Forgetting the model name makes the next selection load its model afresh. A load that is
    // still waiting no longer matches the name and adds nothing.
    m_lastSpawnedModel.clear();
    StoreUIController::OnDisable();
}

// Owned weapons get no mark, nor do unlocked ones with a grind price; the rest get one when their
// key is among the notification manager's offers. A refresh counts a weapon as unlocked at its
// exact level, the first fill only above it: at player level 5 a weapon requiring 5 is unlocked on
// refresh alone.
bool WeaponScreenController::GetsOfferMark(const WeaponData& weapon, bool refresh) {
    auto* profile = Profile();
    if (profile && profile->IsWeaponBought(weapon.m_key)) return false;
    const int level = WeaponScreenPlayerLevel(profile);
    const bool unlocked = refresh ? weapon.LevelRequired() <= level : weapon.LevelRequired() < level;
    if (unlocked && weapon.Cost().m_grindCurrency > 0) return false;
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_notificationManager) return false;
    const auto& onOffer = gm->m_notificationManager->WeaponsOnOffer();
    return std::find(onOffer.begin(), onOffer.end(), weapon.m_key) != onOffer.end();
}

// Serves both the first fill and later refreshes. A refresh also writes the total rating and the
// upgrade stars, and shows the power without the size tag. Each widget is optional, so a tile that
// lacks some of them still works.
void WeaponScreenController::FillTab(WeaponContainer& tab, const WeaponData& weapon, bool refresh) {
    if (tab.m_mainImage) {
        tab.m_mainImage->sprite =
            GeneralUtils::UtilityClass::Load<engine::Sprite>(DataPaths::WeaponIconsPath + weapon.IconName());
        tab.m_mainImage->SetNativeSize();
        tab.m_mainImage->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    }
    if (tab.m_headingText) tab.m_headingText->SetText(Tr(weapon.Name()));
    if (tab.m_StarRating) tab.m_StarRating->SetRating(weapon.m_threatRating);
    if (tab.m_Currency) {
        const CurrencyItem price = weapon.Cost().GetNonZeroCurrency();
        tab.m_Currency->ShowCurrency(price.type, price.value, true);
    }
    if (tab.m_threatRating)
        tab.m_threatRating->SetText(refresh
                                        ? White(Tr("key_power")) + " " + std::to_string(weapon.m_threatRating)
                                        : White(Tr("key_power")) + " <size=26>" +
                                              std::to_string(weapon.m_threatRating) + "</size>");
    if (refresh) {
        if (tab.m_consumableCount)
            tab.m_consumableCount->SetText(std::to_string(weapon.GetTotalThreatRatingForWeapon()));
        // The stars are set up from the Damage ladder before being coloured by the weapon's
        // minimum upgrade level.
        tab.SetUpStars(DamageLevels(weapon));
        if (auto* ui = UI()) tab.ChangeStarColor(ui->GetMinUpgradeLevelForWeapon(weapon.m_key));
    }
    tab.m_isUnloadRequired = false;
    // The tile object takes the weapon's key as its name, as the spawned model does in LoadMesh.
    tab.gameObject()->SetName(weapon.m_key);
    if (GetsOfferMark(weapon, refresh)) {
        AddNotificationOnButtons(&tab, "WEAPONS");
        ShowDiscount(&weapon, tab.m_offertag.get());
    }
}

void WeaponScreenController::PopulateBottomBar() {
    auto* ui = UI();
    auto* bar = m_bottomBarControllerRef.get();
    if (!ui || !bar) return;
    const auto group = ui->m_WeaponGrpSelected;
    if (iPanel)
        iPanel->SetText(
            "Title", Tr("key_store_weapons") + " > " + Tr("KEY_" + TextHelpers::ToLower(GroupName(group))));
    const auto list = WeaponList();
    const int n = static_cast<int>(list.size());
    // At least four tiles are asked for, and those past the list become "coming soon": 2 weapons
    // give 4 tiles with the last 2 as fillers, while 6 weapons give 6 tiles and no filler.
    bar->SetUpBottomBar("WeaponContainer", std::max(4, n), 0, true, true);
    const auto tiles = bar->SpawnedObjects();
    WeaponContainer* selected = nullptr;
    auto* profile = Profile();
    const auto equipped = profile ? profile->GetEquippedWeaponOfType(group) : nullptr;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto* tab = tiles[i] ? tiles[i]->GetComponent<WeaponContainer>() : nullptr;
        if (!tab) continue;
        if (i >= n) {
            tab->SetToComingSoon();
            continue;
        }
        FillTab(*tab, *list[i], false);
        // A set key (an empty one too) preselects only the weapon it names; unset, the equipped one.
        const bool preselected = ui->m_selectedKey ? *ui->m_selectedKey == list[i]->m_key
                                                   : equipped && equipped->WeaponKey == list[i]->m_key;
        // Only the first match is selected, so the bar never starts with two tiles in the selected
        // state.
        if (!selected && preselected) {
            SetSelectedWeapon(list[i]->m_key);
            tab->SetToSelectState();
            selected = tab;
        }
    }
    if (iPanel)
        iPanel->SetText(
            "Altitude",
            Tr(UIManager::GetVehicleGroupForWeapon(group) == eVehicleType::HIGHALTITUDE ? "key_highaltitude"
                                                                                        : "key_lowaltitude"));
    // Covers a remembered key that is not in this list and a group with nothing equipped: the
    // first weapon is shown instead. With an empty list nothing is selected.
    if (!selected && n > 0) {
        SetSelectedWeapon(list[0]->m_key);
        if (auto* tab = tiles[0] ? tiles[0]->GetComponent<WeaponContainer>() : nullptr)
            tab->SetToSelectState();
    }
}

// Refills the tiles already spawned instead of building new ones. It stops at the shorter of tiles
// and list, so "coming soon" tiles past the list are left alone.
void WeaponScreenController::RefreshBottombar() {
    auto* bar = m_bottomBarControllerRef.get();
    if (!bar) return;
    const auto list = WeaponList();
    const auto& tiles = bar->SpawnedObjects();
    // The key is copied before the loop to find the tile of the weapon now on view; with no
    // selection it is empty.
    const std::string shown = m_selectedWeapon ? m_selectedWeapon->m_key : "";
    bool shownListed = false;
    for (int i = 0; i < static_cast<int>(tiles.size()) && i < static_cast<int>(list.size()); ++i) {
        auto* tab = tiles[i] ? tiles[i]->GetComponent<WeaponContainer>() : nullptr;
        if (!tab) continue;
        FillTab(*tab, *list[i], true);
        if (list[i]->m_key == shown) {
            tab->SetToSelectState();
            shownListed = true;
        } else {
            tab->ResetButtonState();
        }
    }
    // When the weapon on view still has a tile, its details need no rebuild here. Otherwise the
    // first weapon takes its place, provided there is one and a tile to mark.
    if (shownListed || list.empty() || tiles.empty()) return;
    SetSelectedWeapon(list[0]->m_key);
    if (auto* tab = tiles[0] ? tiles[0]->GetComponent<WeaponContainer>() : nullptr) tab->SetToSelectState();
}

// Pressing the tile of the weapon on view does nothing, which avoids rebuilding its details. OnBuy
// calls SetSelectedWeapon directly to get past this test, since the same weapon then needs new
// details.
void WeaponScreenController::SetWeaponFromButton(const std::string& weaponKey) {
    if (m_selectedWeapon && m_selectedWeapon->m_key == weaponKey) return;
    SetSelectedWeapon(weaponKey);
}

void WeaponScreenController::SetSelectedWeapon(const std::string& weaponKey) {
    // The old button goes first because some weapons get none below: without this, a maxed weapon
    // would keep the button of the one shown before it.
    if (m_btnInstigator) m_btnInstigator->Clear();
    auto* catalogue = Global::Warehouse();
    auto weapon = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(weaponKey) : nullptr;
    if (!weapon) return;
    m_selectedWeapon = weapon;
    if (m_modelAnchor && m_modelAnchor->transform()->childCount() > 0 &&
        weapon->m_3dModelName != m_lastSpawnedModel) {
        // Counts down because DestroyImmediate removes a child at once and shifts those after it;
        // counting up would skip children.
        for (int i = m_modelAnchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(m_modelAnchor->transform()->GetChild(i)->gameObject());
        engine::Resources::UnloadUnusedAssets();
        m_lastSpawnedModel.clear();  // a weapon without a model must not keep the next one from loading
    }
    if (!weapon->m_3dModelName.empty() && weapon->m_3dModelName != m_lastSpawnedModel) {
        // The name is stored before the load starts, since LoadMesh compares against it when it
        // finishes. It also keeps a repeated selection of the same model from starting a second
        // load.
        m_lastSpawnedModel = weapon->m_3dModelName;
        StartCoroutine(LoadMesh(weapon->m_3dModelName, weapon->m_key));
    }
    auto* profile = Profile();
    auto* ui = UI();
    const bool owned = profile && profile->IsWeaponBought(weapon->m_key);
    // Starts from the catalogue rating, which stands for a weapon not owned. For an owned one it
    // is replaced by the rating of a copy carrying the installed upgrades, and a missing loadout
    // record means no upgrades.
    int power = weapon->m_threatRating;
    if (owned) {
        auto record = profile->GetWeaponLoadoutForKey(weapon->m_key);
        if (auto upgraded = catalogue->m_weaponDataManager.GetWeaponWithUpgrade(
                weapon->m_key, record ? record->WeaponUpgrades.get() : nullptr))
            power = upgraded->m_threatRating;
        // Maxed means every offered property has its last level, whatever the ladders' lengths.
        const bool maxed = record && ui && ui->CheckForMaxedUpgrade(*record);
        Show(m_threatRatingMax.get(), !maxed);
        Show(m_maxText.get(), !maxed);
        Show(m_maxedText.get(), maxed);
        // A maxed weapon gets no upgrade button, only the maxed text.
        if (!maxed && m_btnInstigator) {
            m_btnInstigator->SpawnButton(ButtonInstigator::GOTOBUTTON);
            m_btnInstigator->SetButtonProps(Tr("key_upgrade"), false);
            m_btnInstigator->ButtonPressEvent.Subscribe(this, &WeaponScreenController::OnUpgradeWeapon);
        }
    } else {
        Show(m_threatRatingMax.get(), true);
        Show(m_maxText.get(), true);
        Show(m_maxedText.get(), false);
        const CurrencyHolder cost = weapon->Cost();
        // The first case that fits decides the button: exclusive entry, level lock, grind price,
        // premium price. Take a weapon with no exclusive entry that costs 500 grind or 20 premium
        // and requires level 10: a level 9 player is offered 20 premium, a level 10 player 500
        // grind. At level 10 the premium price is offered only if the grind price is 0.
        if (auto entry = ExclusiveEntry(weapon->m_key)) {
            SpawnExclusiveButton(*entry);
        } else if (WeaponScreenPlayerLevel(profile) < weapon->LevelRequired()) {
            // Level-locked: only its premium price unlocks it; without one it is not for sale.
            if (cost.m_premiumCurrency > 0) {
                m_shownPrice = CurrencyItem(eCurrencyType::PREMIUM, cost.m_premiumCurrency);
                SetupBuyButton(m_shownPrice, *weapon, true, 0.0f);
            }
        } else if (cost.m_grindCurrency > 0) {
            // The price is stored before the button is set up, because OnBuy later works out its
            // charge from m_shownPrice.
            m_shownPrice = CurrencyItem(eCurrencyType::GRIND, cost.m_grindCurrency);
            SetupBuyButton(m_shownPrice, *weapon, false, 0.0f);
        } else if (cost.m_premiumCurrency > 0) {
            m_shownPrice = CurrencyItem(eCurrencyType::PREMIUM, cost.m_premiumCurrency);
            SetupBuyButton(m_shownPrice, *weapon, false, 0.0f);
        }
    }
    if (m_weaponDesc) m_weaponDesc->SetText(Tr(weapon->m_weaponDesc));
    SetInfoPanel(*weapon, power, owned);
    // Owning the weapon hides the unlock panel whatever the level, since a premium purchase can
    // come before the required level. Reaching exactly that level also counts as unlocked.
    if (owned || WeaponScreenPlayerLevel(profile) >= weapon->LevelRequired()) {
        Show(UnlockPanel.get(), false);
    } else {
        if (m_requiredLvl)
            m_requiredLvl->SetText(Tr("key_unlockPvpInfo") + " " + std::to_string(weapon->LevelRequired()));
        Show(UnlockPanel.get(), true);
    }
}

// Names and values are two separate text columns joined only by their line numbers. Each property
// therefore adds one line to both, even when its name or level is missing.
void WeaponScreenController::SetInfoPanel(const WeaponData& weapon, int power, bool owned) {
    if (!iPanel) return;
    auto* profile = Profile();
    auto record = owned && profile ? profile->GetWeaponLoadoutForKey(weapon.m_key) : nullptr;
    std::string names, values;
    // The icon panel is taken by position, as graphic 6, so the size is checked first and the
    // order of the panel's graphics matters.
    auto* icons = iPanel->graphics.size() > 6 ? iPanel->GetControl<InformationPanel>("", 6) : nullptr;
    int at = 0;
    for (auto prop : weapon.GetAllPropertyTypesForWeapon()) {
        names += UIManager::GetUpgradeName(prop).value_or("") + "\n";
        std::shared_ptr<UpgradeContainer> level;
        if (record) {
            const std::string installed = record->WeaponUpgrades->Get(prop);
            if (!installed.empty()) level = weapon.GetUpgrade(prop, installed);
        }
        // With no upgrade installed, or an installed key that finds no level, the value shown is
        // that of level 0.
        if (!level) level = weapon.GetWeaponUpgrade(prop, 0);
        values +=
            (level ? StringOperations::SixDigitNumberString(level->m_upgradeDisplayValue) : std::string()) +
            "\n";
        if (icons && at < static_cast<int>(icons->graphics.size()))
            if (auto* image = icons->GetControl<engine::Image>("", at))
                if (auto* ui = UI()) image->sprite = ui->GetUpgradePopertyIcon(prop);
        // Advances for a property without an icon too, so the icons stay in step with the text
        // lines.
        ++at;
    }
    iPanel->SetText("WeaponAttribute", names);
    iPanel->SetText("WeaponAttributeValue", values);
    iPanel->SetText("Name", Tr(weapon.Name()));
    iPanel->SetText("Power", White(Tr("key_power")) + " " + std::to_string(power) + "/" +
                                 std::to_string(weapon.GetTotalThreatRatingForWeapon()));
    if (m_StarRating) m_StarRating->SetRating(power);
}

// Switches the canvas group on the parent manager's object, so it affects input beyond this
// screen's own controls. Without a parent manager or a group nothing happens.
void WeaponScreenController::SetStoreInteractable(bool on) {
    if (!ParentManager) return;
    if (auto* group = ParentManager->GetComponent<engine::CanvasGroup>()) group->interactable = on;
}

// A coroutine that spans frames. Both strings are taken by value because the caller has returned
// by the time it resumes, and references to its arguments could dangle.
engine::Routine WeaponScreenController::LoadMesh(std::string modelName, std::string weaponKey) {
    auto* loading = LoadingManager::Get();
    if (loading) loading->ShowIndicator(transform(), engine::Vector3::zero(), false);
    SetStoreInteractable(false);
    auto request = GeneralUtils::UtilityClass::LoadAsync(DataPaths::Model3DWeaponsPath + modelName,
                                                         engine::Resources::Kind::Template);
    while (request && !request->isDone()) co_await engine::NextFrame{};
    // The indicator and the input lock are released before the result is checked, so a failed or
    // outdated load does not leave the store locked.
    if (loading) loading->HideIndicator();
    SetStoreInteractable(true);
    auto* original = request ? dynamic_cast<engine::GameObject*>(request->asset) : nullptr;
    // A later selection of another model replaced this one meanwhile.
    if (!original || !m_modelAnchor || modelName != m_lastSpawnedModel) co_return;
    auto* model = engine::Instantiate(original, m_modelAnchor->transform(), false);
    model->SetName(weaponKey);
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetEulerAngles({288.0f, 177.0f, 84.0f});
    model->SetActive(true);
    model->AddComponent<rotate>()->m_fSpeed = 20.0f;
}

void WeaponScreenController::OnBuy() {
    StoreUIController::OnBuy();
    PlaySound("button_click");
    auto* profile = Profile();
    if (!m_selectedWeapon || !profile) return;
    // Holds its own pointer to the weapon, so every step below works on the same record even when
    // the selection is set again.
    const auto weapon = m_selectedWeapon;
    // Exactly what the buy button shows.
    const CurrencyItem price = ChargeForShown(m_shownPrice, *weapon);
    SendSubMenuEvent("Buy");
    // Without enough currency the purchase stops here, before inventory or equipment change. The
    // popup gets a callback that runs the whole of OnBuy again; as it runs later, it tests the
    // reference to the screen first.
    if (!profile->CanBuy(price)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                price,
                [self = engine::Ref<WeaponScreenController>(this)] {
                    if (self) self->OnBuy();
                },
                false);
        return;
    }
    // The weapon joins the inventory before it is equipped. The purchase event comes after
    // OnSuccessfulPurchase, so the balance it reports is read after that step.
    profile->AddWeaponToInventory(*weapon);
    profile->SetEquippedWeapon(weapon->m_key);
    profile->OnSuccessfulPurchase(price);
    SendAssetBuy(price);
    if (auto* gm = GlobalManager::Get()) {
        // The global manager's own profile gets the same equipped weapon before the manager
        // refreshes its weapon loadout.
        if (gm->m_playerProfile) gm->m_playerProfile->SetEquippedWeapon(weapon->m_key);
        gm->RefreshWeaponLoadout();
    }
    engine::Debug::Log("store: bought " + weapon->m_key + " for " + std::to_string(price.value));
    // The weapon is now owned, so selecting it again replaces the buy button with the owned view.
    // The tiles are refreshed afterwards and look for the tile of this selection.
    SetSelectedWeapon(weapon->m_key);
    RefreshBottombar();
    StartTheBling();
    DisableNotifications(NotificationManager::Weapons, weapon->m_key);
}

void WeaponScreenController::OnUpgradeWeapon() {
    PlaySound("button_click");
    SendSubMenuEvent("Upgrade");
    if (!m_selectedWeapon) return;
    // The key is stored before the screen switches, so it is in place when the next one opens.
    // PopulateBottomBar also reads it and preselects this weapon when the bar is next built.
    if (auto* ui = UI()) ui->m_selectedKey = m_selectedWeapon->m_key;
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::UPGRADESCREEN, true, false, false);
}

// Hands over the selected key in the same way as OnUpgradeWeapon, but plays no sound and sends no
// event.
void WeaponScreenController::OnFulScreenWeapon() {
    if (!m_selectedWeapon) return;
    if (auto* ui = UI()) ui->m_selectedKey = m_selectedWeapon->m_key;
    if (ParentManager) ParentManager->SwitchState(HangarScreenNames::WEAPONFUllSCREEN, true, false, false);
}

void WeaponScreenController::SendSubMenuEvent(const std::string& action) {
    if (!m_selectedWeapon) return;
    KVAEvent e;
    e.EventName = "Store_Weapon_SubMenu";
    e.Param_0 = action;
    e.Param_1 = m_selectedWeapon->m_key;
    // Goes by player level alone: an owned weapon whose required level is above the player's is
    // still reported as "Locked". OnBuy sends this event before checking the currency, so attempts
    // that fail are reported too.
    e.Param_2 =
        WeaponScreenPlayerLevel(Profile()) < m_selectedWeapon->LevelRequired() ? "Locked" : "Unlocked";
    FillProfileParams(e);
    e.SendEvent();
}

void WeaponScreenController::SendAssetBuy(const CurrencyItem& price) {
    auto* profile = Profile();
    KVAEvent e;
    e.EventName = "Asset_Buy";
    e.Param_0 = "Weapon";
    e.Param_1 = m_selectedWeapon ? m_selectedWeapon->m_key : "";
    FillProfileParams(e);
    // Set after FillProfileParams, so these two values stand whatever that call wrote.
    e.Param_9 = "Store";
    e.Param_10 = "Sink";
    const auto wallet = profile ? profile->Wallet() : nullptr;
    e.currencyID = CurrencyByType::AnalyticsId(price.type);
    // The balance is sent only for a currency that has an analytics id, and is "0" when there is
    // no wallet. The amount is sent in either case.
    if (!e.currencyID.empty())
        e.accountBalance = std::to_string(wallet ? CurrencyByType::Balance(*wallet, price.type) : 0);
    e.currencyAmount = std::to_string(price.value);
    e.SendEvent();
}
