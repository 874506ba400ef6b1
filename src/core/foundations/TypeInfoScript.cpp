/*
 * Classifies game objects by unit, weapon group and weapon model, and translates those types to
 * and from text. Unit types are bit sets, so the range tests and CompareType work with masks,
 * while the naming functions look for an exact value. CompareType relies on ParseUnitType, which
 * shares one member table with UnitTypeName. The functions taking a GameObject read the type from
 * its component and fall back to a neutral answer when there is none. The tables are constant, so
 * lookups change nothing.
 */
#include "core/foundations/TypeInfoScript.h"

#include <string>

#include "core/foundations/TextHelpers.h"
#include "core/shared/IHasInstigator.h"

using UT = TypeInfoScript::UnitType;
using WT = TypeInfoScript::WeaponType;
using WG = TypeInfoScript::WeaponGroup;

// The names cannot be built from the member names: Gattling_20mm maps to "PlayerWeapon_Gat_20mm".
// Bomb_AirStrike, Bomb_SOLCannon and Countermeasures have no row, so GetWeaponResourceName returns
// no text for them.
const std::map<WT, std::string> TypeInfoScript::m_WeaponResourceNameDict = {
    {WT::Gattling_20mm, "PlayerWeapon_Gat_20mm"},
    {WT::Chaingun_30mm, "PlayerWeapon_Chaingun_30mm"},
    {WT::Cannon_Longbow, "PlayerWeapon_Cannon_Longbow"},
    {WT::Cannon_Scythe_Minigun, "PlayerWeapon_Cannon_Scythe_Minigun"},
    {WT::QM7_Minigun_M100, "PlayerWeapon_QM7_Minigun_M100"},
    {WT::Rocket_CRV7PG, "PlayerWeapon_Rocket_CRV7PG"},
    {WT::Rocket_CRV_MKII, "PlayerWeapon_Rocket_CRV_MKII"},
    {WT::Rocket_Hydra70, "PlayerWeapon_Rocket_Hydra70"},
    {WT::QM7_Rocket_Hydra70, "PlayerWeapon_QM7_Rocket_Hydra70"},
    {WT::Bomb_Scalpel, "PlayerWeapon_Bomb_Scalpel"},
    {WT::Bomb_Scalpel_MKII, "PlayerWeapon_Bomb_Scalpel_MKII"},
    {WT::Bomb_Paveway, "PlayerWeapon_Bomb_Paveway"},
    {WT::Bomb_CBU97, "PlayerWeapon_Bomb_CBU97"},
    {WT::Bomb_MK20, "PlayerWeapon_Bomb_MK20"},
    {WT::Missile_HF114K, "PlayerWeapon_Missile_HF114K"},
    {WT::Missile_HF114K_MKII, "PlayerWeapon_Missile_HF114K_MKII"},
    {WT::Missile_AT16, "PlayerWeapon_Missile_AT16"},
    {WT::Rotary_25mm, "PlayerWeapon_Rotary_25mm"},
    {WT::Laser_HEL, "PlayerWeapon_Laser_HEL"},
    {WT::Rocket_Zuni, "PlayerWeapon_Rocket_Zuni"},
    {WT::Bomb_MK77, "PlayerWeapon_Bomb_MK77"},
    {WT::Missile_AGM65, "PlayerWeapon_Missile_AGM65"},
    {WT::Missile_Griffin, "PlayerWeapon_Missile_Griffin"},
    {WT::Gattling_7mm, "PlayerWeapon_Gattling_7mm"},
    {WT::DLCWeapon1, "PlayerWeapon_DLCWeapon1"},
    {WT::DLCWeapon2, "PlayerWeapon_DLCWeapon2"},
    {WT::DLCWeapon3, "PlayerWeapon_DLCWeapon3"},
    {WT::DLCWeapon4, "PlayerWeapon_DLCWeapon4"},
    {WT::DLCWeapon5, "PlayerWeapon_DLCWeapon5"},
    {WT::DLCWeapon6, "PlayerWeapon_DLCWeapon6"},
    {WT::DLCWeapon7, "PlayerWeapon_DLCWeapon7"},
    {WT::DLCWeapon8, "PlayerWeapon_DLCWeapon8"},
    {WT::DLCWeapon9, "PlayerWeapon_DLCWeapon9"},
};

// Unlike the resource table, this one has rows for Bomb_AirStrike and Bomb_SOLCannon. The two QM7
// weapons keep the "PlayerWeapon_" prefix here, so do not assume that the prefix is absent.
const std::map<WT, std::string> TypeInfoScript::m_WeaponNameDict = {
    {WT::Gattling_20mm, "Gattling_20mm"},
    {WT::Chaingun_30mm, "Chaingun_30mm"},
    {WT::Cannon_Longbow, "Cannon_Longbow"},
    {WT::Cannon_Scythe_Minigun, "Cannon_Scythe_Minigun"},
    {WT::QM7_Minigun_M100, "PlayerWeapon_QM7_Minigun_M100"},
    {WT::Rocket_CRV7PG, "Rocket_CRV7PG"},
    {WT::Rocket_CRV_MKII, "Rocket_CRV_MKII"},
    {WT::Rocket_Hydra70, "Rocket_Hydra70"},
    {WT::QM7_Rocket_Hydra70, "PlayerWeapon_QM7_Rocket_Hydra70"},
    {WT::Bomb_Scalpel, "Bomb_Scalpel"},
    {WT::Bomb_Scalpel_MKII, "Bomb_Scalpel_MKII"},
    {WT::Bomb_Paveway, "Bomb_Paveway"},
    {WT::Bomb_CBU97, "Bomb_CBU97"},
    {WT::Bomb_MK20, "Bomb_MK20"},
    {WT::Missile_HF114K, "Missile_HF114K"},
    {WT::Missile_HF114K_MKII, "Missile_HF114K_MKII"},
    {WT::Missile_AT16, "Missile_AT16"},
    {WT::Rotary_25mm, "Rotary_25mm"},
    {WT::Laser_HEL, "Laser_HEL"},
    {WT::Rocket_Zuni, "Rocket_Zuni"},
    {WT::Bomb_MK77, "Bomb_MK77"},
    {WT::Missile_AGM65, "Missile_AGM65"},
    {WT::Missile_Griffin, "Missile_Griffin"},
    {WT::Bomb_AirStrike, "Bomb_AirStrike"},
    {WT::Bomb_SOLCannon, "Bomb_SOLCannon"},
    {WT::Gattling_7mm, "Gattling_7mm"},
    {WT::DLCWeapon1, "DLCWeapon1"},
    {WT::DLCWeapon2, "DLCWeapon2"},
    {WT::DLCWeapon3, "DLCWeapon3"},
    {WT::DLCWeapon4, "DLCWeapon4"},
    {WT::DLCWeapon5, "DLCWeapon5"},
    {WT::DLCWeapon6, "DLCWeapon6"},
    {WT::DLCWeapon7, "DLCWeapon7"},
    {WT::DLCWeapon8, "DLCWeapon8"},
    {WT::DLCWeapon9, "DLCWeapon9"},
};

// Any, Howitzer and AMR have no row, so a reader must handle a failed lookup.
const std::map<WG, std::string> TypeInfoScript::m_WeaponGroupNameDict = {
    {WG::Machinegun, "Machinegun"}, {WG::Cannon, "Cannon"}, {WG::Rocket, "Rocket"},
    {WG::Missile, "Missile"},       {WG::Bomb, "Bomb"},     {WG::Countermeasure, "Countermeasure"},
};

// A vector keeps the written order, which a map would replace by key order. The unions come first,
// so a reader that tests bits instead of equality meets them before the single types. The keys are
// UnitType values as plain numbers: 131076 is 131072 + 4, AASite with SAM. The ships and
// PlayerVehicle have no row.
const std::vector<std::pair<int, std::string>> TypeInfoScript::m_UnitNameDict = {
    {268435455, ""},
    {4095, "AllVehicle"},
    {61440, "AllSoldier"},
    {268369920, "AllStatic"},
    {131076, "AllAA"},
    {262208, "AllRadar"},
    {1, "Tank"},
    {2, "APC"},
    {4, "SAM"},
    {8, "SSM"},
    {16, "Jeep"},
    {256, "VIP"},
    {32, "Truck"},
    {64, "Radar"},
    {128, "Heli"},
    {4096, "SoldierMG"},
    {8192, "SoldierRPG"},
    {16384, "SoldierSniper"},
    {20480, "SoldierCommondo"},
    {65536, "Bunker"},
    {131072, "AASite"},
    {16777216, "Building"},
    {33554432, "VIPBuilding"},
};

namespace {

// Order matters where two members share a value: AnyAircraft and Heli are both 128, and
// UnitTypeName returns the first match, "AnyAircraft". The table is built on the first call, so it
// is ready even for a caller that runs during static initialisation.
const std::vector<std::pair<std::string_view, UT>>& UnitTypeMembers() {
    static const std::vector<std::pair<std::string_view, UT>> members = {
        {"None", UT::None},
        {"Any", UT::Any},
        {"AnyVehicle", UT::AnyVehicle},
        {"AnyInfantry", UT::AnyInfantry},
        {"AnyStaticTarget", UT::AnyStaticTarget},
        {"AnyAA", UT::AnyAA},
        {"AnyRadar", UT::AnyRadar},
        {"AnyAircraft", UT::AnyAircraft},
        {"Tank", UT::Tank},
        {"APC", UT::APC},
        {"SAM", UT::SAM},
        {"SSM", UT::SSM},
        {"Jeep", UT::Jeep},
        {"Truck", UT::Truck},
        {"Radar", UT::Radar},
        {"Heli", UT::Heli},
        {"VIP", UT::VIP},
        {"SoldierMG", UT::SoldierMG},
        {"SoldierRPG", UT::SoldierRPG},
        {"SoldierSniper", UT::SoldierSniper},
        {"SoldierCommondo", UT::SoldierCommondo},
        {"Bunker", UT::Bunker},
        {"AASite", UT::AASite},
        {"Building", UT::Building},
        {"VIPBuilding", UT::VIPBuilding},
        {"DestroyerShip", UT::DestroyerShip},
        {"ShieldShip", UT::ShieldShip},
        {"CarrierShip", UT::CarrierShip},
        {"PlayerVehicle", UT::PlayerVehicle},
    };
    return members;
}

}  // namespace

bool TypeInfoScript::IsVehicle(UnitType unitType) {
    // An overlap test against the AnyVehicle bits, not a test for being purely a vehicle. AnyAA
    // (131076) passes here through its SAM bit and also passes IsStaticTarget through its AASite
    // bit.
    return (static_cast<int>(unitType) & 0xFFF) != 0;
}
bool TypeInfoScript::IsInfantry(UnitType unitType) {
    // SoldierCommondo is 4096 + 16384, so it passes through either bit.
    return (static_cast<int>(unitType) & 0xF000) != 0;
}
bool TypeInfoScript::IsStaticTarget(UnitType unitType) {
    // The mask equals AnyStaticTarget. It also covers the ships and PlayerVehicle, whose value
    // 0x6000000 has no bit in the vehicle range.
    return (static_cast<int>(unitType) & 0x0FFF0000) != 0;
}

// Joins the named members into one mask: "Tank, APC" gives 1 | 2 = 3. One unknown name rejects the
// whole text, and matching is case-sensitive.
std::optional<TypeInfoScript::UnitType> TypeInfoScript::ParseUnitType(std::string_view names) {
    int value = 0;
    while (true) {
        const auto comma = names.find(',');
        // Without a comma, substr takes all that remains. An empty part, as in "Tank,", matches no
        // member and so makes the parse fail.
        const std::string part = TextHelpers::Trim(names.substr(0, comma), " \t");
        bool found = false;
        for (const auto& [name, member] : UnitTypeMembers()) {
            if (name == part) {
                value |= static_cast<int>(member);
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
        // Must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would not end.
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return static_cast<UnitType>(value);
}

bool TypeInfoScript::CompareType(const TypeInfoScript* typeInfo, std::string_view enumType) {
    // These cases return false quietly; only a text that names something unknown is logged.
    if (enumType.empty() || enumType == "null" || !engine::IsPresent(typeInfo)) return false;
    const auto parsed = ParseUnitType(enumType);
    if (!parsed) {
        engine::Debug::LogError("TypeInfoScript.CompareType: \"" + std::string(enumType) +
                                "\" is not a unit type");
        return false;
    }
    const int unit = static_cast<int>(typeInfo->m_UnitType);
    const int wanted = static_cast<int>(*parsed);
    // Asks whether all bits of the unit lie inside the wanted mask. A Tank fits "AnyVehicle" since
    // 1 & 4095 is 1, but a unit of type AnyVehicle does not fit "Tank", since 4095 & 1 is not
    // 4095. Unions behave alike: a Building fits "DestroyerShip", whose value is Building +
    // VIPBuilding. A unit of type None fits any list that parses, because 0 & wanted is 0.
    return wanted == unit || (unit & wanted) == unit;
}

TypeInfoScript::UnitType TypeInfoScript::UnitTypeOf(const engine::GameObject* gob) {
    if (!engine::IsPresent(gob)) return UnitType::None;
    // A component on the object itself decides, even when its type is None; the instigator is
    // asked only when the component is absent.
    if (auto* own = gob->GetComponent<TypeInfoScript>()) return own->m_UnitType;
    if (auto* inst = gob->GetComponent<IHasInstigator>()) {
        // Follows a single step: the instigator's own instigator is not looked up.
        if (engine::GameObject* origin = inst->GetInstigator()) {
            if (auto* info = origin->GetComponent<TypeInfoScript>()) return info->m_UnitType;
        }
    }
    return UnitType::None;
}

std::optional<std::string> TypeInfoScript::UnitNameOf(const engine::GameObject* gob) {
    if (!engine::IsPresent(gob)) return "unknown";
    auto* info = gob->GetComponent<TypeInfoScript>();
    if (!info) return "unknown";
    for (const auto& [key, name] : m_UnitNameDict) {
        // Needs an exact match, so a combined value without its own row ends in nullopt. The type
        // Any returns an empty text, which is a result and differs from nullopt.
        if (key == static_cast<int>(info->m_UnitType)) return name;
    }
    return std::nullopt;
}

// Reads only the object's own component; unlike UnitTypeOf it does not turn to the instigator.
TypeInfoScript::WeaponType TypeInfoScript::WeaponTypeOf(const engine::GameObject* gob) {
    if (!engine::IsPresent(gob)) return WeaponType::None;
    auto* info = gob->GetComponent<TypeInfoScript>();
    return info ? info->m_WeaponType : WeaponType::None;
}

// Reverse lookup by scanning the values. The names in the table are distinct, so the order of the
// scan does not affect the result.
TypeInfoScript::WeaponType TypeInfoScript::GetWeaponTypeFromResourceName(std::string_view resourceName) {
    for (const auto& [type, name] : m_WeaponResourceNameDict) {
        if (name == resourceName) return type;
    }
    return WeaponType::None;
}

std::optional<std::string> TypeInfoScript::GetWeaponResourceName(WeaponType weaponType) {
    auto it = m_WeaponResourceNameDict.find(weaponType);
    if (it == m_WeaponResourceNameDict.end()) return std::nullopt;
    return it->second;
}

std::string TypeInfoScript::UnitTypeName(UnitType unitType) {
    for (const auto& [name, member] : UnitTypeMembers()) {
        if (member == unitType) return std::string(name);
    }
    // Combined values have no single name: Tank with APC gives "3".
    return std::to_string(static_cast<int>(unitType));
}

std::string TypeInfoScript::ToString() const {
    return name() + " (TypeInfoScript) " + UnitTypeName(m_UnitType);
}

ENGINE_COMPONENT(TypeInfoScript) {
    // The quoted names are independent of the C++ members, so renaming a member does not change
    // the name its field is registered under.
    type.Field("m_UnitType", &TypeInfoScript::m_UnitType)
        .Field("m_WeaponGroup", &TypeInfoScript::m_WeaponGroup)
        .Field("m_WeaponType", &TypeInfoScript::m_WeaponType)
        .Field("m_LaserDesignateTarget", &TypeInfoScript::m_LaserDesignateTarget)
        .Field("m_unitName", &TypeInfoScript::m_unitName);
}

// Returns string literals, which the caller must not free. NONE and values outside the enumeration
// get an empty text instead of null, so the result can go straight into a string.
const char* TypeInfoScript::ConsumableDescriptionKey(ConsumableType type) {
    using C = ConsumableType;
    switch (type) {
        case C::LA_ROCKETDAMAGE:
            return "key_consumable_enhancedwarhead_desc";
        case C::LA_MGDAMAGE:
            return "key_consumable_aprounds_desc";
        case C::LA_MISSILESTRIKE:
            return "key_consumable_cruisemissile_desc";
        case C::HA_MISSILEDAMAGE:
            return "key_consumable_highexplosive_desc";
        case C::HA_RAPIDCANNON:
            return "key_consumable_rapidfire_desc";
        case C::HA_AIRSTRIKE:
            return "key_consumable_airstrike_desc";
        default:
            return "";
    }
}
