/*
 * Drives a strip of five pages from one number, m_index, which the scrollbar, the pips, the arrows
 * and the bottom bar all follow. On each page change the matching tab method empties the shared
 * bar, spawns its tiles, dresses them and gives them names. A tile name comes back through the
 * bar's press event to GoToScreen, which reads it by the current m_index, stores the choice in
 * UIManager and asks the parent screen to open the detail screen. UIManager's m_selectedIndex
 * carries the tab between visits, with -1 for no tab chosen.
 */
#include "store/StoreNavigationController.h"

#include <algorithm>
#include <cctype>

#include "arsenal/VehicleContainer.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/navigation/HangarScreenNames.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/PipController.h"
#include "store/BottomBarController.h"
#include "store/ConsumableContainer.h"
#include "store/SingleImageContainer.h"

ENGINE_COMPONENT(StoreNavigationController) {
    type.Base<StoreUIController>();
    type.Field("m_index", &StoreNavigationController::m_index)
        .Field("m_scrollbar", &StoreNavigationController::m_scrollbar)
        .Field("m_pipController", &StoreNavigationController::m_pipController)
        .Field("nxtBtn", &StoreNavigationController::nxtBtn)
        .Field("preBtn", &StoreNavigationController::preBtn)
        .Field("m_CampaignBtn", &StoreNavigationController::m_CampaignBtn)
        .Field("m_CampignText", &StoreNavigationController::m_CampignText)
        .Field("m_Header", &StoreNavigationController::m_Header);
    type.Method("SwitchToNext", &StoreNavigationController::SwitchToNext);
    type.Method("SwitchToPrevious", &StoreNavigationController::SwitchToPrevious);
    type.Method("GotoCampaign", &StoreNavigationController::GotoCampaign);
    type.Method("GoToScreen", &StoreNavigationController::GoToScreen);
}

using Group = TypeInfoScript::WeaponGroup;
using Kind = TypeInfoScript::ConsumableType;

// Each name does three jobs: it becomes the tile's object name, it forms the heading's translation
// key in lower case ("Missile" gives "KEY_missile"), and GoToScreen compares it with the pressed
// tile to find the group again. A changed name must suit all three.
const std::pair<Group, const char*> StoreNavigationController::kWeaponTabs[6] = {
    {Group::Bomb, "Bomb"},     {Group::AMR, "AMR"},       {Group::Missile, "Missile"},
    {Group::Rocket, "Rocket"}, {Group::Cannon, "Cannon"}, {Group::Machinegun, "Machinegun"}};

// The badge text has to match a name that AddNotificationOnButtons knows, letter for letter, or
// the tile gets no notification mask.
const StoreNavigationController::RecordTab StoreNavigationController::kPacksTab = {
    "UIIcons/PacksIcon/", &NotificationManager::m_packsOnOffer, "PACKS", true};
const StoreNavigationController::RecordTab StoreNavigationController::kCratesTab = {
    "UIIcons/GatchaIcon/", &NotificationManager::m_gatchaOnOffer, "MYSTERY CRATES", false};

// OnConsumables takes tile i's kind from entry i, and GoToScreen searches the same table, so a
// kind left out here can neither be shown nor be found again.
const Kind StoreNavigationController::kConsumableTabs[6] = {Kind::HA_AIRSTRIKE,   Kind::HA_MISSILEDAMAGE,
                                                            Kind::HA_RAPIDCANNON, Kind::LA_MISSILESTRIKE,
                                                            Kind::LA_MGDAMAGE,    Kind::LA_ROCKETDAMAGE};

namespace {
// Five pages lie 1 / (5 - 1) = 0.25 apart on the scrollbar, so page 3 stands at 0.75. That 0.25 is
// written out in the methods below, and the two switches on m_index list the pages too; another
// page count means changing them together.
constexpr int kTabCount = 5;

// Null without a global manager or a notification manager; the tab methods then fill their tiles
// without badges.
NotificationManager* NavigationBadges() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_notificationManager.get() : nullptr;
}

bool NavigationContains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

/// A picture on a tile's image at its native size, scaled.
void ShowNavigationPicture(engine::Image* image, engine::Sprite* sprite, float scale) {
    if (!image) return;
    // The sprite is set before SetNativeSize because the native size is taken from it. The scale
    // then shrinks the result: consumables use 0.6, the other tabs 1.
    image->sprite = sprite;
    image->SetNativeSize();
    image->transform()->SetLocalScale({scale, scale, scale});
}

engine::Sprite* NavigationIcon(const std::string& path) {
    return GeneralUtils::UtilityClass::Load<engine::Sprite>(path);
}

std::string NavigationLocalised(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}
}  // namespace

// True for four of the six kinds on the consumables tab; HA_AIRSTRIKE and LA_MISSILESTRIKE give
// false, as does every other kind.
bool StoreNavigationController::ISActiveConusmableType(Kind type) {
    return type == Kind::LA_ROCKETDAMAGE || type == Kind::LA_MGDAMAGE || type == Kind::HA_MISSILEDAMAGE ||
           type == Kind::HA_RAPIDCANNON;
}

void StoreNavigationController::Start() {
    // Only the 18:9 layout moves the header, and only if its transform is a RectTransform;
    // otherwise it stays where the layout put it.
    if (AspectRatioHandler::m_bIs18To9 && m_Header)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(m_Header->transform()))
            rect->SetAnchoredPosition({0.0f, -47.0f});
    if (m_CampignText) m_CampignText->SetText(NavigationLocalised("key_PLAY"));
}

void StoreNavigationController::Update() {
    // Puts the scrollbar right at most once per showing. As long as the value fits the page
    // nothing is marked, so the check goes on each frame until a difference turns up. With m_index
    // 2 the wanted value is 0.5: a bar found at 0 is set to 0.5, and the checks stop until
    // OnEnable clears the flag.
    if (m_isCorrected || !m_scrollbar) return;
    const float wanted = static_cast<float>(m_index) * 0.25f;
    // The exact comparison of floats works here because multiples of 0.25 have no rounding error.
    if (m_scrollbar->value() != wanted) {
        m_scrollbar->SetValue(wanted);
        m_isCorrected = true;
    }
}

void StoreNavigationController::OnEnable() {
    // The base step must come first: it activates the bar object and finds the controller that the
    // subscription and the tab methods below use.
    StoreUIController::OnEnable();
    // The flag keeps a repeated enable from subscribing twice, which would run GoToScreen more
    // than once for a press.
    if (m_bottomBarControllerRef && !m_subscribed) {
        m_bottomBarControllerRef->ButtonPressEvent.Subscribe(this, &StoreNavigationController::GoToScreen);
        m_subscribed = true;
    }
    auto* ui = UI();
    // With -1 the page stays as it was: 2, the consumables, on the first showing, later the page
    // last shown.
    if (ui && ui->m_selectedIndex != -1) m_index = ui->m_selectedIndex;
    if (m_pipController) {
        // The pips are set up before UpdateArrows runs, because the arrows take the number of
        // pages from them.
        m_pipController->SetUpPips(kTabCount);
        m_pipController->SetCurrentIndex(m_index);
    }
    UpdateArrows();
    SetSelectedScreen();
    // Lets Update check the scrollbar again in the frames that follow, in case its value changes
    // after SetSelectedScreen has set it.
    m_isCorrected = false;
    // With no tab chosen the bar has been filled above but is hidden, and the play button is shown
    // instead. GoToScreen brings the bar back.
    const bool withoutTab = !ui || ui->m_selectedIndex == -1;
    if (withoutTab && m_bottomBarObject) m_bottomBarObject->SetActive(false);
    PlacePlayButton(withoutTab);
    if (m_CampignText) m_CampignText->SetText(NavigationLocalised("key_PLAY"));
}

void StoreNavigationController::OnDisable() {
    // Unsubscribes and clears before the base step, which deactivates the bar object. Resetting
    // m_subscribed lets the next OnEnable subscribe again.
    if (m_bottomBarObject) {
        if (auto* bar = m_bottomBarObject->GetComponent<BottomBarController>()) {
            bar->ButtonPressEvent.Unsubscribe(this, &StoreNavigationController::GoToScreen);
            bar->Clear();
        }
        m_subscribed = false;
    }
    // Only the scrollbar goes back to the start; m_index is kept, and the next OnEnable places the
    // scrollbar from it.
    if (m_scrollbar) m_scrollbar->SetValue(0.0f);
    StoreUIController::OnDisable();
}

void StoreNavigationController::PlacePlayButton(bool shown) {
    if (!m_CampaignBtn) return;
    m_CampaignBtn->gameObject()->SetActive(shown);
    // The position is written in both cases, so a hidden button has already moved to its other
    // place.
    m_CampaignBtn->SetAnchoredPosition(shown ? engine::Vector2(-40.0f, 40.0f)
                                             : engine::Vector2(-15.0f, 140.0f));
}

void StoreNavigationController::UpdateArrows() {
    // The number of pips sets the last page; without a pip controller, or with no pips yet, five
    // pages are assumed. With five, the back arrow shows on pages 1 to 4 and the next arrow on
    // pages 0 to 3.
    const int dots =
        m_pipController && m_pipController->PipCount() > 0 ? m_pipController->PipCount() : kTabCount;
    if (preBtn) preBtn->SetActive(m_index > 0);
    if (nxtBtn) nxtBtn->SetActive(m_index < dots - 1);
}

// Refills the bar for the current m_index and sets the scrollbar to match. It leaves the pips and
// the arrows alone, so a caller that changes m_index has to update those itself. An index outside
// 0 to 4 leaves the bar's tiles as they are.
void StoreNavigationController::SetSelectedScreen() {
    auto* ui = UI();
    if (ui && ui->m_selectedIndex != -1) PlacePlayButton(false);
    if (m_scrollbar) m_scrollbar->SetValue(static_cast<float>(m_index) * 0.25f);
    switch (m_index) {
        case 0:
            OnVehicles();
            break;
        case 1:
            OnWeapons();
            break;
        case 2:
            OnConsumables();
            break;
        case 3:
            OnPacks();
            break;
        case 4:
            OnGatcha();
            break;
        default:
            break;
    }
}

void StoreNavigationController::SwitchToNext() {
    PlaySound("button_click");
    // The scrollbar decides whether there is a next page: from page 3 at 0.75 the step leads to
    // page 4 at 1.0, where the next press changes nothing. Without a scrollbar the page never
    // changes and only the sound and the arrows are dealt with.
    if (m_scrollbar && m_scrollbar->value() < 1.0f) {
        m_scrollbar->SetValue(m_scrollbar->value() + 0.25f);
        ++m_index;
        if (m_pipController) m_pipController->SetCurrentIndex(m_index);
        // This sets the scrollbar once more from m_index, so the sum of single steps does not have
        // to stay exact.
        SetSelectedScreen();
    }
    UpdateArrows();
}

void StoreNavigationController::SwitchToPrevious() {
    PlaySound("button_click");
    // The index is checked as well as the scrollbar, so a scrollbar out of step with the page
    // cannot take m_index below 0.
    if (m_scrollbar && m_scrollbar->value() > 0.0f && m_index > 0) {
        m_scrollbar->SetValue(m_scrollbar->value() - 0.25f);
        --m_index;
        if (m_pipController) m_pipController->SetCurrentIndex(m_index);
        SetSelectedScreen();
    }
    UpdateArrows();
}

void StoreNavigationController::GotoCampaign() {
    // An open popup is closed before the map comes up. The switch is made two levels up, on the
    // parent of the store screen, because the map is a screen of the main menu and not of the
    // store.
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    if (ParentManager && ParentManager->ParentManager)
        ParentManager->ParentManager->SwitchState(MenuScreenNames::MAPSCREEN, true, true, true);
    PlaySound("button_click");
}

void StoreNavigationController::OnVehicles() {
    auto* bar = m_bottomBarControllerRef.get();
    auto* catalogue = Global::Warehouse();
    if (!bar || !catalogue) return;
    const auto& vehicles = catalogue->m_vehicleDataManager.AllVehicleData();
    const int n = static_cast<int>(vehicles.size());
    bar->Clear();
    // The strip has at least four tiles: two vehicles fill tiles 0 and 1, and tiles 2 and 3 become
    // placeholders; six vehicles give six tiles and no placeholder.
    bar->SetUpBottomBar("VehicleContainer", std::max(n, 4), 0, true, true);
    const auto& tiles = bar->SpawnedObjects();
    auto* badges = NavigationBadges();
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto* tile = tiles[i] ? tiles[i]->GetComponent<VehicleContainer>() : nullptr;
        if (!tile) continue;
        // This test has to come before vehicles[i] is read, since there can be more tiles than
        // vehicles.
        if (i >= n) {
            tile->ShowPlaceholder(i);
            continue;
        }
        const auto& vehicle = vehicles[i];
        if (!vehicle) continue;
        tile->ShowVehicle(*vehicle);
        const bool high = vehicle->m_myType == eVehicleType::HIGHALTITUDE;
        if (tile->m_haLaLabel) tile->m_haLaLabel->SetText(high ? "HA" : "LA");
        // Hides the picture of the altitude that does not apply; the other one is left as the tile
        // was spawned.
        if (auto* hidden = high ? tile->m_lowAlt.get() : tile->m_highAlt.get())
            hidden->gameObject()->SetActive(false);
        if (badges && NavigationContains(badges->m_vehiclesOnOffer, vehicle->m_key))
            AddNotificationOnButtons(tile, "VEHICLES");
        ShowDiscount(vehicle.get(), tile->m_offertag.get());
    }
}

void StoreNavigationController::OnWeapons() {
    auto* bar = m_bottomBarControllerRef.get();
    auto* catalogue = Global::Warehouse();
    // Only the bar is required here. Without a catalogue the six tiles still appear, just without
    // sale tags.
    if (!bar) return;
    bar->Clear();
    bar->SetUpBottomBar("SingleText", 6, 0, true, true);
    const auto& tiles = bar->SpawnedObjects();
    auto* badges = NavigationBadges();
    auto* ui = UI();
    auto* profile = Profile();
    for (int i = 0; i < static_cast<int>(tiles.size()) && i < 6; ++i) {
        auto* tile = tiles[i] ? tiles[i]->GetComponent<SingleImageContainer>() : nullptr;
        if (!tile) continue;
        const auto [group, name] = kWeaponTabs[i];
        // The picture belongs to UIManager's class icon and is only borrowed, so the tile must not
        // unload it when it goes.
        tile->m_isUnloadRequired = false;
        auto* icon = ui ? ui->GetWeaponClassIcon(group) : nullptr;
        ShowNavigationPicture(tile->m_mainImage.get(), icon ? icon->sprite.get() : nullptr, 1.0f);
        if (tile->m_headingText)
            tile->m_headingText->SetText(NavigationLocalised("KEY_" + TextHelpers::ToLower(name)));
        // GoToScreen looks for this name in kWeaponTabs to find the group again.
        tiles[i]->SetName(name);
        if (badges && badges->IsWeaponClassOnOffer(group)) AddNotificationOnButtons(tile, "WEAPONS");
        // The group's weapons pass UIManager's discount filter with the player's last unlocked
        // tier first; ShowSaleTag then looks for the running offer that ends soonest among what
        // remains.
        if (ui && catalogue && profile)
            ShowSaleTag(
                ui->RemoveWeaponsWithInvalidDiscount(catalogue->m_weaponDataManager.GetWeaponsOfType(group),
                                                     profile->GetLastUnclockedTier()),
                tile->m_offertag.get());
    }
}

void StoreNavigationController::OnConsumables() {
    auto* bar = m_bottomBarControllerRef.get();
    auto* catalogue = Global::Warehouse();
    if (!bar) return;
    bar->Clear();
    bar->SetUpBottomBar("ConsumableContainer", 6, 0, true, true);
    const auto& tiles = bar->SpawnedObjects();
    auto* badges = NavigationBadges();
    auto* ui = UI();
    auto* profile = Profile();
    for (int i = 0; i < static_cast<int>(tiles.size()) && i < 6; ++i) {
        auto* tile = tiles[i] ? tiles[i]->GetComponent<ConsumableContainer>() : nullptr;
        if (!tile) continue;
        const Kind kind = kConsumableTabs[i];
        // The type name serves as the tile's object name, as the end of the heading's translation
        // key and as the text GoToScreen searches for, so the three stay in step.
        const std::string name = ConsumableLoadOut::TypeName(kind);
        tile->m_isUnloadRequired = false;
        ShowNavigationPicture(tile->m_mainImage.get(), ui ? ui->GetConsumableImage(kind) : nullptr, 0.6f);
        // Without a profile the tile shows a count of 0.
        if (tile->m_consumableCount)
            tile->m_consumableCount->SetText(std::to_string(profile ? profile->GetConsumableCount(kind) : 0));
        if (tile->m_headingText) tile->m_headingText->SetText(NavigationLocalised("key_consumable_" + name));
        tiles[i]->SetName(name);
        if (tile->m_bgImage) tile->m_bgImage->color = ColorManager::GetColorForConusmableType(kind);
        if (tile->m_ring) tile->m_ring->color = ColorManager::GetColorForActiveConusmableType(kind);
        // The number of the kind decides its altitude: below 50 is "LA", 50 and above is "HA". A
        // new kind has to be numbered on the right side of 50 to get the right label and picture.
        const bool low = static_cast<int>(kind) < 50;
        if (auto* hidden = low ? tile->m_haImage.get() : tile->m_laImage.get())
            hidden->gameObject()->SetActive(false);
        if (tile->m_halaText) tile->m_halaText->SetText(low ? "LA" : "HA");
        if (badges && badges->IsConsumableTypeOnOffer(kind)) AddNotificationOnButtons(tile, "CONSUMABLES");
        if (catalogue)
            ShowSaleTag(catalogue->m_consumableDataManager.GetAllConsumablePackKeysForType(kind, false),
                        tile->m_offertag.get());
    }
}

void StoreNavigationController::OnPacks() {
    auto* catalogue = Global::Warehouse();
    auto* profile = Profile();
    // ShowRecordTiles uses the bar without a check of its own, so the check is made here. A
    // missing profile counts as tier 0.
    if (!m_bottomBarControllerRef || !catalogue) return;
    ShowRecordTiles(catalogue->m_packsDataManager.GetPacksForTier(profile ? profile->CurrentTierIndex() : 0),
                    kPacksTab);
}

void StoreNavigationController::OnGatcha() {
    auto* catalogue = Global::Warehouse();
    auto* profile = Profile();
    // As for the packs, this check protects the unchecked use of the bar in ShowRecordTiles.
    if (!m_bottomBarControllerRef || !catalogue) return;
    ShowRecordTiles(
        catalogue->m_gatchaDataManager.GetGatchaPacksForTier(profile ? profile->CurrentTierIndex() : 0),
        kCratesTab);
}

template <class List>
void StoreNavigationController::ShowRecordTiles(const List& records, const RecordTab& tab) {
    // Serves packs and crates alike. The list must hold pointer-like entries whose records offer
    // IconName(), Name() and m_key and can be passed to ShowDiscount as PaidObjectData. Being a
    // template defined in this source file, it can be used only from here.
    auto* bar = m_bottomBarControllerRef.get();
    const int n = static_cast<int>(records.size());
    bar->Clear();
    bar->SetUpBottomBar("SingleText", std::max(n, 4), 0, true, true);
    const auto& tiles = bar->SpawnedObjects();
    auto* badges = NavigationBadges();
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        auto* tile = tiles[i] ? tiles[i]->GetComponent<SingleImageContainer>() : nullptr;
        if (!tile) continue;
        // Set before the coming-soon branch, so that tiles without a record get it as well.
        if (tab.keepsPictures) tile->m_isUnloadRequired = false;
        // The order matters: the index is tested first, so records[i] is never read past the end.
        // One pack gives tile 0 its record and makes tiles 1 to 3 coming soon.
        if (i >= n || !records[i]) {
            tile->SetToComingSoon();
            continue;
        }
        const auto& record = *records[i];
        ShowNavigationPicture(tile->m_mainImage.get(), NavigationIcon(tab.iconFolder + record.IconName()),
                              1.0f);
        if (tile->m_headingText) tile->m_headingText->SetText(NavigationLocalised(record.Name()));
        tiles[i]->SetName(record.m_key);
        // The member pointer picks the list from the tab's description: m_packsOnOffer for packs,
        // m_gatchaOnOffer for crates.
        if (badges && NavigationContains(badges->*tab.onOffer, record.m_key))
            AddNotificationOnButtons(tile, tab.badge);
        ShowDiscount(&record, tile->m_offertag.get());
    }
}

void StoreNavigationController::GoToScreen(const std::string& tileName) {
    auto* ui = UI();
    // Remembers the tab, so that OnEnable returns to this page later and does not take the -1 path
    // with the bar hidden.
    if (ui) ui->m_selectedIndex = m_index;
    if (m_bottomBarObject) m_bottomBarObject->SetActive(true);
    auto* store = ParentManager.get();
    if (!store) return;
    auto* profile = Profile();
    switch (m_index) {
        case 0: {
            // In every case the choice is stored before SwitchState, so that the detail screen
            // finds it when it opens.
            if (ui) ui->m_selectedVehicle = tileName;
            store->SwitchState(HangarScreenNames::VEHICLESCREEN, true, false, false);
            auto* catalogue = Global::Warehouse();
            auto vehicle = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(tileName) : nullptr;
            auto data = profile ? profile->PlayerData() : nullptr;
            // Serves only the event, not the opening of the screen. A vehicle for level 5 is
            // locked for a player at level 4 and unlocked at level 5; if the vehicle or the player
            // data is missing, it is reported as unlocked.
            const bool locked = vehicle && data && data->Level() < vehicle->LevelRequired();
            SendKVA("Store_Vehicle_Menu", tileName, locked, std::nullopt);
            break;
        }
        case 1: {
            // A name that matches no entry leaves None, and the weapon screen is opened all the
            // same.
            Group group = Group::None;
            for (const auto& [g, name] : kWeaponTabs)
                if (tileName == name) group = g;
            if (ui) ui->m_WeaponGrpSelected = group;
            store->SwitchState(HangarScreenNames::WEAPONSCREEN, true, false, false);
            const bool high = UIManager::GetVehicleGroupForWeapon(group) == eVehicleType::HIGHALTITUDE;
            SendKVA("Store_Weapon_Menu", tileName, false, std::string(high ? "HA" : "LA"));
            break;
        }
        case 2: {
            // Works like the weapon search: NONE remains if no kind has this name.
            Kind kind = Kind::NONE;
            for (Kind k : kConsumableTabs)
                if (tileName == ConsumableLoadOut::TypeName(k)) kind = k;
            if (ui) ui->m_selectedConsumable = kind;
            store->SwitchState(HangarScreenNames::CONSUMABLESCREEN, true, false, false);
            SendKVA("Store_Consumable_Cat_Menu", tileName, false, std::nullopt);
            break;
        }
        // Packs are the one tab that opens its screen without sending an event.
        case 3:
            if (ui) ui->m_selectedKey = tileName;
            store->SwitchState(HangarScreenNames::PACKSSCREEN, true, false, false);
            break;
        case 4:
            if (ui) ui->m_selectedKey = tileName;
            store->SwitchState(HangarScreenNames::GATCHASCREEN, true, false, false);
            SendKVA("Store_Gatcha_Menu", tileName, false, std::nullopt);
            break;
        default:
            break;
    }
}

void StoreNavigationController::SendKVA(const std::string& eventName, const std::string& key, bool locked,
                                        const std::optional<std::string>& extra) {
    KVAEvent e;
    e.EventName = eventName;
    e.Param_0 = key;
    // Only the weapons tab passes an extra value, "HA" or "LA"; for the others Param_1 is not set.
    // Param_2 is always filled, and only a vehicle can be "Locked".
    if (extra) e.Param_1 = *extra;
    e.Param_2 = locked ? "Locked" : "Unlocked";
    FillProfileParams(e);
    e.SendEvent();
}
