#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// What a unit, building, ship, weapon or the Hovren is; also the game-wide shared enumerations and the
/// name tables that turn types into resource names and statistic name parts.
class TypeInfoScript : public engine::Behaviour {
public:
    /// A bit set: the Any members are unions, and some members are fixed unions of others.
    enum class UnitType : int {
        None = 0,
        Any = 268435455,
        AnyVehicle = 4095,
        AnyInfantry = 61440,
        AnyStaticTarget = 268369920,
        AnyAA = 131076,
        AnyRadar = 262208,
        AnyAircraft = 128,
        Tank = 1,
        APC = 2,
        SAM = 4,
        SSM = 8,
        Jeep = 16,
        Truck = 32,
        Radar = 64,
        Heli = 128,
        VIP = 256,
        SoldierMG = 4096,
        SoldierRPG = 8192,
        SoldierSniper = 16384,
        SoldierCommondo = 20480,
        Bunker = 65536,
        AASite = 131072,
        Building = 16777216,
        VIPBuilding = 33554432,
        DestroyerShip = 50331648,
        ShieldShip = 67108864,
        CarrierShip = 83886080,
        PlayerVehicle = 100663296,
    };

    /// A bit set; AMR is Missile + Bomb, Countermeasure lies outside Any.
    enum class WeaponGroup : int {
        None = 0,
        Any = 16777215,
        Machinegun = 1,
        Cannon = 2,
        Howitzer = 4,
        Rocket = 8,
        Missile = 16,
        Bomb = 32,
        AMR = 48,
        Countermeasure = 16777216,
    };

    /// The weapon models.
    enum class WeaponType : int {
        None = 0,
        Gattling_20mm = 1,
        Chaingun_30mm = 2,
        Rocket_CRV7PG = 3,
        Rocket_Hydra70 = 4,
        Missile_AT16 = 5,
        Missile_HF114K = 6,
        Bomb_Scalpel = 7,
        Bomb_Paveway = 8,
        Bomb_CBU97 = 9,
        Bomb_MK20 = 10,
        Rotary_25mm = 11,
        Laser_HEL = 12,
        Rocket_Zuni = 13,
        Bomb_MK77 = 14,
        Missile_AGM65 = 15,
        Missile_Griffin = 16,
        Bomb_AirStrike = 17,
        Bomb_SOLCannon = 18,
        Gattling_7mm = 19,
        Countermeasures = 20,
        DLCWeapon1 = 21,
        DLCWeapon2 = 22,
        DLCWeapon3 = 23,
        DLCWeapon4 = 24,
        DLCWeapon5 = 25,
        DLCWeapon6 = 26,
        DLCWeapon7 = 27,
        DLCWeapon8 = 28,
        DLCWeapon9 = 29,
        Rocket_CRV_MKII = 30,
        Missile_HF114K_MKII = 31,
        Cannon_Scythe_Minigun = 32,
        Cannon_Longbow = 33,
        Bomb_Scalpel_MKII = 34,
        QM7_Rocket_Hydra70 = 35,
        QM7_Minigun_M100 = 36,
        Count = 37,
    };

    /// The aircraft models.
    enum class HovrenType : int {
        Predator = 0,
        Reaper = 1,
        Avenger = 2,
        X47B = 3,
        Mantis = 4,
        GlobalHawk = 5,
        Roc = 6,
        MQX = 7,
    };

    /// Weight classes of units.
    enum class UnitGroup : int {
        ANY = 0,
        INFANTRY = 1,
        LIGHT_VEHICLE = 2,
        MEDIUM_VEHICLE = 3,
        HEAVY_VEHICLE = 4,
        TANK = 5,
        AIRCRAFT = 6,
        NONE = 999,
    };

    /// How an enemy detects the Hovren.
    enum class DetectionType : int {
        Radar = 0,
        InfraRed = 1,
        Visual = 2,
    };

    /// Kinds of granted or listed items.
    enum class eItemType : int {
        Weapon = 0,
        Vehicle = 1,
        Consumable = 2,
        Currency = 3,
        TauntCard = 4,
        Message = 5,
        Energy = 6,
        None = 999,
    };

    /// The consumables (LA: low-altitude aircraft, HA: high-altitude aircraft).
    enum class ConsumableType : int {
        LA_ROCKETDAMAGE = 0,
        LA_MGDAMAGE = 1,
        LA_MISSILESTRIKE = 2,
        HA_MISSILEDAMAGE = 51,
        HA_RAPIDCANNON = 52,
        HA_AIRSTRIKE = 53,
        NONE = 999,
    };

    /// Targets of a call-to-action button.
    enum class eCallType : int {
        Campaign = 0,
        CampaignWithPvp = 1,
        Store = 2,
        Base = 3,
        Inbox = 4,
        Settings = 5,
        Weapons = 6,
        Vehicles = 7,
        Consumables = 8,
        Gacha = 9,
        Packs = 10,
        URLLink = 11,
        Home = 12,
        Close = 13,
        None = 999,
    };

    UnitType m_UnitType = UnitType::None;
    WeaponGroup m_WeaponGroup = WeaponGroup::None;
    WeaponType m_WeaponType = WeaponType::None;
    /// A commando soldier facing this unit laser-designates it instead of firing at it.
    bool m_LaserDesignateTarget = false;
    /// Key of the unit's rows in the mission health and damage tables.
    std::string m_unitName;

    /// Resource name of the player's weapon template, by weapon type.
    static const std::map<WeaponType, std::string> m_WeaponResourceNameDict;
    /// Name used in statistic keys, by weapon type.
    static const std::map<WeaponType, std::string> m_WeaponNameDict;
    static const std::map<WeaponGroup, std::string> m_WeaponGroupNameDict;
    /// Statistic name prefix by unit type value, in the order readers walk it.
    static const std::vector<std::pair<int, std::string>> m_UnitNameDict;

    static bool IsVehicle(UnitType unitType);
    static bool IsInfantry(UnitType unitType);
    static bool IsStaticTarget(UnitType unitType);
    /// Whether the unit's type lies within the comma-separated `UnitType` names; false for an empty text,
    /// "null", or (with a logged error) a name that is not a member.
    static bool CompareType(const TypeInfoScript* typeInfo, std::string_view enumType);
    /// The object's own unit type, else that of the unit that fired it, else None.
    static UnitType UnitTypeOf(const engine::GameObject* gob);
    /// "unknown" without a type component; no text when the table has no entry for the type.
    static std::optional<std::string> UnitNameOf(const engine::GameObject* gob);
    static WeaponType WeaponTypeOf(const engine::GameObject* gob);
    static WeaponType GetWeaponTypeFromResourceName(std::string_view resourceName);
    static std::optional<std::string> GetWeaponResourceName(WeaponType weaponType);

    /// Member name of a unit type value, or its number when no member has that value.
    static std::string UnitTypeName(UnitType unitType);
    /// Parses comma-separated member names; nullopt when one is not a member.
    static std::optional<UnitType> ParseUnitType(std::string_view names);
    /// The localisation key of a consumable's description; empty for a kind without one.
    static const char* ConsumableDescriptionKey(ConsumableType type);

    std::string ToString() const;
};

constexpr int operator&(TypeInfoScript::UnitType a, TypeInfoScript::UnitType b) {
    return static_cast<int>(a) & static_cast<int>(b);
}
constexpr int operator&(TypeInfoScript::WeaponGroup a, TypeInfoScript::WeaponGroup b) {
    return static_cast<int>(a) & static_cast<int>(b);
}
