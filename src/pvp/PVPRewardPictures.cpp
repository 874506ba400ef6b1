#include "pvp/PVPRewardPictures.h"

#include <algorithm>

#include "arsenal/ConsumableDataManager.h"
#include "arsenal/VehicleDataManager.h"
#include "arsenal/WeaponDataManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/rendering/Sprite.h"
#include "menu/UIManager.h"

namespace {

using GeneralUtils::UtilityClass;
using Consumables = TypeInfoScript::ConsumableType;

WarehouseData* Catalogue() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_dataWarehouse.get() : nullptr;
}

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

engine::Sprite* PVPRewardPictures::Weapon(const std::string& key, const std::string& folder,
                                          const std::string& suffix) {
    auto* catalogue = Catalogue();
    auto weapon = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
    return weapon ? UtilityClass::Load<engine::Sprite>(folder + weapon->IconName() + suffix) : nullptr;
}

engine::Sprite* PVPRewardPictures::Vehicle(const std::string& key) {
    auto* catalogue = Catalogue();
    auto vehicle = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
    return vehicle ? UtilityClass::Load<engine::Sprite>("UIIcons/VehiclesIcon/" + vehicle->IconName())
                   : nullptr;
}

engine::Sprite* PVPRewardPictures::Consumable(const std::string& key) {
    auto* catalogue = Catalogue();
    auto consumable = catalogue ? catalogue->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
    if (!consumable) return nullptr;
    std::string name = TypeName(consumable->MyType());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return UtilityClass::Load<engine::Sprite>("UIIcons/ConsumableIcon/" + name);
}

engine::Sprite* PVPRewardPictures::Currency(const std::string& key) {
    auto* ui = MenuServices();
    auto type = CurrencyNamed(key);
    return ui && type ? ui->GetCurrencyIcon(*type) : nullptr;
}

std::optional<eCurrencyType> PVPRewardPictures::CurrencyNamed(const std::string& name) {
    if (name == "PREMIUM") return eCurrencyType::PREMIUM;
    if (name == "INTEL") return eCurrencyType::INTEL;
    if (name == "GRIND") return eCurrencyType::GRIND;
    return std::nullopt;
}

UIManager* PVPRewardPictures::MenuServices() {
    auto* object = engine::GameObject::Find("UIManager");
    return object ? object->GetComponent<UIManager>() : nullptr;
}
