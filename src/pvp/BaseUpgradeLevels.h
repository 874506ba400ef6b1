/*
 * Defines the data rows for upgrading the parts of a PvP base. A common row adds level, threat,
 * wave and objective data to a priced item, and each part derives from it to add its own figures.
 * For JSON, each row type returns a tuple of its fields, with the derived ones joining theirs to
 * the base row's. The rows hold plain values and check nothing, so ranges and consistency are up
 * to the data and its users.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/PaidObjectData.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"

/// One ship or turret the base screen shows for an upgrade level.
class BasePvPShipUpgradeData {
public:
    // Braces give the enum its zero value until a record is read, instead of an undefined one.
    TypeInfoScript::UnitType m_Type{};
    // Kept as text, unlike the whole-number level of the upgrade rows.
    std::string m_Level;
    int m_Count = 0;

    // Pairs each JSON name with its member. The name is a separate string, so renaming a member
    // does not by itself change the stored name.
    static auto JsonFields() {
        using S = BasePvPShipUpgradeData;
        return std::make_tuple(JsonField("m_Type", &S::m_Type), JsonField("m_Level", &S::m_Level),
                               JsonField("m_Count", &S::m_Count));
    }
};

/// One upgrade level of one base part: the priced item's key names the row, its cost (pricing override
/// included) is the price of reaching the level and its timer's seconds the upgrade's duration (0:
/// immediate).
class BasePvPUpgradeData : public PaidObjectData {
public:
    // A plain number set from the data; it is not derived from the item's key or from the row's
    // position in a list.
    int m_upgradeLevel = 0;
    int m_threatRating = 0;
    std::string m_waveSpawnerId;
    // Win and lose objectives are separate lists of text, and either may be empty.
    std::vector<std::string> m_winObjectives;
    std::vector<std::string> m_loseObjectives;
    // Display data only by its type: unit kind, level and count per entry. The row does not check
    // it against the wave spawner id.
    std::vector<BasePvPShipUpgradeData> m_UnitSpawnUIData;

    /// Duration of the upgrade in seconds.
    int UpgradeSeconds() const { return m_timerAndSkip.TimeInSeconds(); }
    int UpgradeLevel() const { return m_upgradeLevel; }
    int ThreatRating() const { return m_threatRating; }
    const std::string& WaveSpawnerId() const { return m_waveSpawnerId; }
    void SetWaveSpawnerId(const std::string& v) { m_waveSpawnerId = v; }
    // Named like a field but a method, returning m_UnitSpawnUIData by reference without a copy.
    // The reference must not outlive the row.
    const std::vector<BasePvPShipUpgradeData>& m_BaseUIunitSpawnData() const { return m_UnitSpawnUIData; }

    // Static and therefore not virtual: each derived row hides this one with its own. Asking
    // through the base type lists only the base fields, so code that reads or writes a row has to
    // name its exact type.
    static auto JsonFields() {
        using B = BasePvPUpgradeData;
        // The priced item's fields come first, then the six of this row. Leaving out the first
        // part would drop the price and timer data from the record.
        return std::tuple_cat(PaidObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_upgradeLevel", &B::m_upgradeLevel),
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
    // Health and speed start at zero, so a record that lacks them gives a carrier with neither.
    float m_ShipHealth = 0.0f;
    float m_shipSpeed = 0.0f;
    // Distinct from the inherited m_waveSpawnerId; both are stored, each under its own name.
    std::string m_UnitSpawnerID;
    std::string m_HealthAndDamage;

    static auto JsonFields() {
        using C = CarrierProgressionData;
        // Joins onto the upgrade row's list, which already contains the priced item's, so one call
        // covers all three levels of the class chain.
        return std::tuple_cat(BasePvPUpgradeData::JsonFields(),
                              std::make_tuple(JsonField("m_ShipHealth", &C::m_ShipHealth),
                                              JsonField("m_shipSpeed", &C::m_shipSpeed),
                                              JsonField("m_UnitSpawnerID", &C::m_UnitSpawnerID),
                                              JsonField("m_HealthAndDamage", &C::m_HealthAndDamage)));
    }
};

// A shield level: the shield ship's health, its regeneration rate and the ids that go with it. The
// spawner and health-and-damage fields repeat the carrier's names but are declared separately, so
// code holding only a base row can't reach them.
class ShieldProgressionData : public BasePvPUpgradeData {
public:
    float m_ShieldShipHealth = 0.0f;
    // The row states no unit of time for this rate; code that applies it has to settle that.
    float m_regenerationRate = 0.0f;
    std::string m_UnitSpawnerID;
    std::string m_HealthAndDamage;

    static auto JsonFields() {
        using S = ShieldProgressionData;
        // The health field's stored name differs from the carrier's "m_ShipHealth", so data for
        // one part can't stand in for the other.
        return std::tuple_cat(BasePvPUpgradeData::JsonFields(),
                              std::make_tuple(JsonField("m_ShieldShipHealth", &S::m_ShieldShipHealth),
                                              JsonField("m_regenerationRate", &S::m_regenerationRate),
                                              JsonField("m_UnitSpawnerID", &S::m_UnitSpawnerID),
                                              JsonField("m_HealthAndDamage", &S::m_HealthAndDamage)));
    }
};

// A destroyer level. It has health, spawner and health-and-damage fields like the carrier, but no
// speed and no regeneration rate.
class DestroyerProgressionData : public BasePvPUpgradeData {
public:
    float m_DestroyerShipHealth = 0.0f;
    std::string m_UnitSpawnerID;
    std::string m_HealthAndDamage;

    static auto JsonFields() {
        using D = DestroyerProgressionData;
        // Three own fields follow the shared ones; a member added to this class also needs an
        // entry here to be stored.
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
    // A float, so an hourly rate may have a fraction, while the two limits below are whole
    // numbers.
    float m_rateOfIntelGeneration = 0.0f;
    // Separate from the vault: this one bounds intel still waiting to be collected, the vault
    // bounds what the wallet holds. Nothing here requires one to be the larger.
    int m_intellLimit = 0;
    int m_vaultCapacity = 0;

    float ROIntelGeneration() const { return m_rateOfIntelGeneration; }
    int IntelLimit() const { return m_intellLimit; }
    int VaultCapacity() const { return m_vaultCapacity; }

    static auto JsonFields() {
        using E = EconomyProgressionData;
        // The stored names follow the members' spelling, including the double "l" in
        // "m_intellLimit"; data using another spelling would not match.
        return std::tuple_cat(
            BasePvPUpgradeData::JsonFields(),
            std::make_tuple(JsonField("m_rateOfIntelGeneration", &E::m_rateOfIntelGeneration),
                            JsonField("m_intellLimit", &E::m_intellLimit),
                            JsonField("m_vaultCapacity", &E::m_vaultCapacity)));
    }
};

/// A row kept for the catalogue; nothing reads it.
class AIProgressionData : public BasePvPUpgradeData {
public:
    // Health and damage belong to the row itself, not to a named asset as in the carrier row.
    float m_health = 0.0f;
    float m_damage = 0.0f;
    int m_number = 0;
    // Its wave spawner id is the base row's `m_waveSpawnerId`: one field under the one stored name.

    float Health() const { return m_health; }
    // The setters store the value as given, with no lower or upper limit.
    void SetHealth(float v) { m_health = v; }
    float Damage() const { return m_damage; }
    void SetDamage(float v) { m_damage = v; }
    int Number() const { return m_number; }
    void SetNumber(int v) { m_number = v; }

    static auto JsonFields() {
        using A = AIProgressionData;
        // Adds no entry for the wave spawner id, because the base list already has one; a second
        // would put the same name into the tuple twice.
        return std::tuple_cat(
            BasePvPUpgradeData::JsonFields(),
            std::make_tuple(JsonField("m_health", &A::m_health), JsonField("m_damage", &A::m_damage),
                            JsonField("m_number", &A::m_number)));
    }
};

/// A row kept for the catalogue; nothing reads it.
class CannonProgressionData : public BasePvPUpgradeData {
public:
    // Health and damage carry the suffix "Data" here, in the stored names too, so the AI row's
    // "m_health" and "m_damage" do not fit this type.
    float m_healthData = 0.0f;
    float m_damageData = 0.0f;
    // Stored as its own figure; it is not combined with the damage anywhere in this row.
    float m_rateOfFire = 0.0f;
    int m_number = 0;

    float HealthData() const { return m_healthData; }
    void SetHealthData(float v) { m_healthData = v; }
    float DamageData() const { return m_damageData; }
    void SetDamageData(float v) { m_damageData = v; }
    float RateOfFire() const { return m_rateOfFire; }
    void SetRateOfFire(float v) { m_rateOfFire = v; }
    int Number() const { return m_number; }
    void SetNumber(int v) { m_number = v; }

    static auto JsonFields() {
        using C = CannonProgressionData;
        // The same joining as in the other rows: shared fields first, then the four of this type.
        return std::tuple_cat(BasePvPUpgradeData::JsonFields(),
                              std::make_tuple(JsonField("m_healthData", &C::m_healthData),
                                              JsonField("m_damageData", &C::m_damageData),
                                              JsonField("m_rateOfFire", &C::m_rateOfFire),
                                              JsonField("m_number", &C::m_number)));
    }
};

// Older names of the rows, still used by the base part states.
using BaseUpgradeLevels = BasePvPUpgradeData;
using CarrierUpgradeLevels = CarrierProgressionData;
using ShieldUpgradeLevels = ShieldProgressionData;
using DestroyerUpgradeLevels = DestroyerProgressionData;
using EconomyUpgradeLevels = EconomyProgressionData;
