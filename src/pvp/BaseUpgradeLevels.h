#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/CurrencyHolder.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"
#include "core/persistence/ObjectData.h"

/// One ship or turret the base screen shows for an upgrade level.
class BasePvPShipUpgradeData {
public:
    TypeInfoScript::UnitType m_Type{};
    std::string m_Level;
    int m_Count = 0;

    static auto JsonFields() {
        using S = BasePvPShipUpgradeData;
        return std::make_tuple(JsonField("m_Type", &S::m_Type), JsonField("m_Level", &S::m_Level),
                               JsonField("m_Count", &S::m_Count));
    }
};

/// One upgrade level of one base part: its price, its duration (0: immediate) and the threat rating it adds.
class BasePvPUpgradeData : public ObjectData {
public:
    CurrencyHolder m_myCost;
    /// Duration of the upgrade in seconds.
    int m_upgradeTime = 0;
    int m_upgradeLevel = 0;
    int m_threatRating = 0;
    std::string m_waveSpawnerId;
    std::vector<std::string> m_winObjectives;
    std::vector<std::string> m_loseObjectives;
    std::vector<BasePvPShipUpgradeData> m_UnitSpawnUIData;

    const CurrencyHolder& Cost() const { return m_myCost; }
    int UpgradeLevel() const { return m_upgradeLevel; }
    int ThreatRating() const { return m_threatRating; }
    const std::vector<BasePvPShipUpgradeData>& m_BaseUIunitSpawnData() const { return m_UnitSpawnUIData; }

    static auto JsonFields() {
        using B = BasePvPUpgradeData;
        return std::tuple_cat(ObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_myCost", &B::m_myCost),
                                              JsonField("m_upgradeTime", &B::m_upgradeTime),
                                              JsonField("m_upgradeLevel", &B::m_upgradeLevel),
                                              JsonField("m_threatRating", &B::m_threatRating),
                                              JsonField("m_waveSpawnerId", &B::m_waveSpawnerId),
                                              JsonField("m_winObjectives", &B::m_winObjectives),
                                              JsonField("m_loseObjectives", &B::m_loseObjectives),
                                              JsonField("m_UnitSpawnUIData", &B::m_UnitSpawnUIData)));
    }
};

/// A carrier level; "MissionHealth/" + `m_HealthAndDamage` names the carrier's health-and-damage asset.
class CarrierProgressionData : public BasePvPUpgradeData {
public:
    float m_ShipHealth = 0.0f;
    float m_shipSpeed = 0.0f;
    std::string m_UnitSpawnerID;
    std::string m_HealthAndDamage;

    static auto JsonFields() {
        using C = CarrierProgressionData;
        return std::tuple_cat(BasePvPUpgradeData::JsonFields(),
                              std::make_tuple(JsonField("m_ShipHealth", &C::m_ShipHealth),
                                              JsonField("m_shipSpeed", &C::m_shipSpeed),
                                              JsonField("m_UnitSpawnerID", &C::m_UnitSpawnerID),
                                              JsonField("m_HealthAndDamage", &C::m_HealthAndDamage)));
    }
};

class ShieldProgressionData : public BasePvPUpgradeData {
public:
    float m_ShieldShipHealth = 0.0f;
    float m_regenerationRate = 0.0f;
    std::string m_UnitSpawnerID;
    std::string m_HealthAndDamage;

    static auto JsonFields() {
        using S = ShieldProgressionData;
        return std::tuple_cat(BasePvPUpgradeData::JsonFields(),
                              std::make_tuple(JsonField("m_ShieldShipHealth", &S::m_ShieldShipHealth),
                                              JsonField("m_regenerationRate", &S::m_regenerationRate),
                                              JsonField("m_UnitSpawnerID", &S::m_UnitSpawnerID),
                                              JsonField("m_HealthAndDamage", &S::m_HealthAndDamage)));
    }
};

class DestroyerProgressionData : public BasePvPUpgradeData {
public:
    float m_DestroyerShipHealth = 0.0f;
    std::string m_UnitSpawnerID;
    std::string m_HealthAndDamage;

    static auto JsonFields() {
        using D = DestroyerProgressionData;
        return std::tuple_cat(BasePvPUpgradeData::JsonFields(),
                              std::make_tuple(JsonField("m_DestroyerShipHealth", &D::m_DestroyerShipHealth),
                                              JsonField("m_UnitSpawnerID", &D::m_UnitSpawnerID),
                                              JsonField("m_HealthAndDamage", &D::m_HealthAndDamage)));
    }
};

/// An economy level: intel income per hour, the most uncollected intel and the vault (most intel in the
/// wallet).
class EconomyProgressionData : public BasePvPUpgradeData {
public:
    float m_rateOfIntelGeneration = 0.0f;
    int m_intellLimit = 0;
    int m_vaultCapacity = 0;

    float ROIntelGeneration() const { return m_rateOfIntelGeneration; }
    int IntelLimit() const { return m_intellLimit; }
    int VaultCapacity() const { return m_vaultCapacity; }

    static auto JsonFields() {
        using E = EconomyProgressionData;
        return std::tuple_cat(
            BasePvPUpgradeData::JsonFields(),
            std::make_tuple(JsonField("m_rateOfIntelGeneration", &E::m_rateOfIntelGeneration),
                            JsonField("m_intellLimit", &E::m_intellLimit),
                            JsonField("m_vaultCapacity", &E::m_vaultCapacity)));
    }
};

// Older names of the rows, still used by the base part states.
using BaseUpgradeLevels = BasePvPUpgradeData;
using CarrierUpgradeLevels = CarrierProgressionData;
using ShieldUpgradeLevels = ShieldProgressionData;
using DestroyerUpgradeLevels = DestroyerProgressionData;
using EconomyUpgradeLevels = EconomyProgressionData;
