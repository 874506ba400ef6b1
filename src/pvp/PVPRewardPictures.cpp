/*
 * Turns a prize item's type and key into a sprite. For picks the lookup by type; the lookups then
 * go through the warehouse catalogues, the league parser or the menu services to reach an icon.
 * Nothing is cached here, and a failed lookup gives null instead of an error, so callers must be
 * ready to show no picture.
 */
#include "pvp/PVPRewardPictures.h"

#include <algorithm>

#include "arsenal/ConsumableDataManager.h"
#include "arsenal/VehicleDataManager.h"
#include "arsenal/WeaponDataManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/rendering/Sprite.h"
#include "menu/services/UIManager.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLeagueCustomConfig.h"
#include "pvp/PVPRewardItem.h"

namespace {

using GeneralUtils::UtilityClass;
using Consumables = TypeInfoScript::ConsumableType;

// These strings become icon file names once lowered, so changing one changes which picture is
// loaded. NONE and values outside the enum both end as "NONE".
std::string TypeName(Consumables type) {
    switch (type) {
        case Consumables::LA_ROCKETDAMAGE:
            return "LA_ROCKETDAMAGE";
        case Consumables::LA_MGDAMAGE:
            return "LA_MGDAMAGE";
        case Consumables::LA_MISSILESTRIKE:
            return "LA_MISSILESTRIKE";
        case Consumables::HA_MISSILEDAMAGE:
            return "HA_MISSILEDAMAGE";
        case Consumables::HA_RAPIDCANNON:
            return "HA_RAPIDCANNON";
        case Consumables::HA_AIRSTRIKE:
            return "HA_AIRSTRIKE";
        case Consumables::NONE:
            break;
    }
    return "NONE";
}

}  // namespace

// Only weapons use the folder and suffix; the other types have fixed paths or sources. A URL item
// gives null until its download has finished, so the same call can succeed later.
engine::Sprite* PVPRewardPictures::For(PVPRewardItem& item, const std::string& folder,
                                       const std::string& suffix) {
    const auto& key = item.ItemKey();
    switch (item.ItemType()) {
        case PVPRewardType::Weapon:
            return Weapon(key, folder, suffix);
        case PVPRewardType::Vehicle:
            return Vehicle(key);
        case PVPRewardType::Consumable:
            return Consumable(key);
        case PVPRewardType::Currency:
            return Currency(key);
        case PVPRewardType::Energy:
            return UtilityClass::Load<engine::Sprite>("UIIcons/GatchaIcon/gacha_energy");
        case PVPRewardType::League:
            return League(key);
        case PVPRewardType::URL:
            return item.GetUrlTexture();
    }
    // Reached only by a type value outside the enum, since each named type returns above. The
    // fallback can still be null if the key is no consumable.
    KVUtils::Diagnostics::Debug::Log("Invalid Item Found : " + key);
    return Consumable(key);
}

// The key is parsed into a league type first; a key that fails to parse loads nothing.
engine::Sprite* PVPRewardPictures::League(const std::string& key) {
    LEAGUE_TYPE type{};
    if (!PVPLeagueCustomConfig::Parse(key, type)) return nullptr;
    switch (type) {
        case LEAGUE_TYPE::BRONZE_LEAGUE:
            return UtilityClass::Load<engine::Sprite>("UIIcons/PVP/bronz_league");
        case LEAGUE_TYPE::SILVER_LEAGUE:
            return UtilityClass::Load<engine::Sprite>("UIIcons/PVP/silver_league");
        case LEAGUE_TYPE::GOLD_LEAGUE:
            return UtilityClass::Load<engine::Sprite>("UIIcons/PVP/gold_league");
    }
    return nullptr;
}

// The three parts are joined without separators, so the folder must bring its own trailing slash:
// "A/", icon name "b" and "_c" load "A/b_c". A missing warehouse gives null just as an unknown key
// does.
engine::Sprite* PVPRewardPictures::Weapon(const std::string& key, const std::string& folder,
                                          const std::string& suffix) {
    auto* catalogue = Global::Warehouse();
    auto weapon = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
    return weapon ? UtilityClass::Load<engine::Sprite>(folder + weapon->IconName() + suffix) : nullptr;
}

engine::Sprite* PVPRewardPictures::Vehicle(const std::string& key) {
    auto* catalogue = Global::Warehouse();
    auto vehicle = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
    return vehicle ? UtilityClass::Load<engine::Sprite>("UIIcons/VehiclesIcon/" + vehicle->IconName())
                   : nullptr;
}

// The path comes from the consumable's type, not its key, so all consumables of one type share a
// picture. A type of LA_MGDAMAGE loads "UIIcons/ConsumableIcon/la_mgdamage".
engine::Sprite* PVPRewardPictures::Consumable(const std::string& key) {
    auto* catalogue = Global::Warehouse();
    auto consumable = catalogue ? catalogue->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
    if (!consumable) return nullptr;
    return UtilityClass::Load<engine::Sprite>("UIIcons/ConsumableIcon/" +
                                              TextHelpers::ToLower(TypeName(consumable->MyType())));
}

// Needs both the menu services and a known name; null if either is absent.
engine::Sprite* PVPRewardPictures::Currency(const std::string& key) {
    auto* ui = MenuServices();
    auto type = CurrencyNamed(key);
    return ui && type ? ui->GetCurrencyIcon(*type) : nullptr;
}

// The match is exact and case-sensitive: "INTEL" is found, "intel" gives nullopt.
std::optional<eCurrencyType> PVPRewardPictures::CurrencyNamed(const std::string& name) {
    if (name == "PREMIUM") return eCurrencyType::PREMIUM;
    if (name == "INTEL") return eCurrencyType::INTEL;
    if (name == "GRIND") return eCurrencyType::GRIND;
    return std::nullopt;
}

// Searches the scene on each call and keeps no pointer, so the result follows the object that
// exists now.
UIManager* PVPRewardPictures::MenuServices() {
    auto* object = engine::GameObject::Find("UIManager");
    return object ? object->GetComponent<UIManager>() : nullptr;
}
