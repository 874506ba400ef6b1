/*
 * Describes a mission and its reward as records filled from JSON. JsonFields pairs each key with
 * its member, and OnAfterJsonRead replaces pointers that are null after reading. Most getters just
 * return what is stored, but MissionReward first refreshes the currencies from pricing data and so
 * changes the record itself. As records are shared, every holder sees that change.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/ObjectData.h"
#include "core/shared/eMissionCategory.h"
#include "core/shared/eMissionType.h"
#include "core/shared/eVehicleType.h"

/// A mission's reward: currencies, player XP, aircraft XP and consumables (carried, never paid).
class Rewards {
public:
    // Starts with a holder of its own, so a Rewards built in code can be used without a JSON read.
    std::shared_ptr<CurrencyHolder> m_currencyReward = std::make_shared<CurrencyHolder>();
    // The pricing refresh replaces currencies only; both XP amounts and the consumables keep their
    // stored values.
    int m_playerXPAmount = 0;
    int m_vehicleXPAmount = 0;
    ConsumableLoadOut m_consumableReward;

    // Dereferences without a test, so the pointer must not be null. The constructor default,
    // OnAfterJsonRead and a successful pricing refresh each see to that.
    CurrencyHolder& CurrencyReward() { return *m_currencyReward; }
    int PlayerXPReward() const { return m_playerXPAmount; }
    int VehicleXPReward() const { return m_vehicleXPAmount; }
    const ConsumableLoadOut& ConsumableReward() const { return m_consumableReward; }

    /// Overwrites the three currencies with the pricing entry named by the mission key (halves round to
    /// even); without pricing data or such an entry the amounts stay as they are.
    void GetBackendRewardCurrency(const std::string& missionKey);

    // Has to run after a read and before CurrencyReward is used, since a null holder would be
    // dereferenced there.
    void OnAfterJsonRead() {
        if (!m_currencyReward) m_currencyReward = std::make_shared<CurrencyHolder>();
    }
    // The strings are the keys in the data and do not follow a renamed member. The return type is
    // deduced, so the body must stay in the header for code that calls it.
    static auto JsonFields() {
        return std::make_tuple(JsonField("m_currencyReward", &Rewards::m_currencyReward),
                               JsonField("m_playerXPAmount", &Rewards::m_playerXPAmount),
                               JsonField("m_vehicleXPAmount", &Rewards::m_vehicleXPAmount),
                               JsonField("m_consumableReward", &Rewards::m_consumableReward));
    }
};

/// One campaign mission of the catalogue. Records are shared by every holder, never copied.
class MissionData : public ObjectData {
public:
    /// Time of day of the level; its member name ends the take-off cinematic's name.
    enum class ePeriodOfTime : int { DAY = 0, NIGHT = 1, NONE = 2 };

    int m_clusterIndex = 1;
    std::string m_missionImage;
    std::string m_missionDesc;
    std::string m_levelToLoad;
    int m_requiredThreatRating = 0;
    eVehicleType m_requiredVehicleType = eVehicleType::ANY;
    /// Comma-separated keys of the win objectives ("MissionObjectives/" + key).
    std::string m_winConditionKeys;
    std::string m_loseConditionsKeys;
    std::string m_missionBrief;
    // Held by pointer, so a copied MissionData would share this reward with its source, and a
    // currency refresh through one would show in the other.
    std::shared_ptr<Rewards> m_missionReward = std::make_shared<Rewards>();
    eMissionType m_missionType = eMissionType::HVT_Hunt;
    eMissionCategory m_missionCategory = eMissionCategory::Progression;
    /// Another mission of the tier that must be complete first; empty when none.
    std::string m_linkedMission;
    std::string m_vehicleToTry;
    std::string m_enemyWaveKey;
    std::string m_weaponsToTry;
    bool m_consumableToTry = false;
    std::string m_spawnPositionGOName;
    std::string m_healthDataKey;
    // Starts as DAY rather than NONE, so a record built in code already has a definite time of
    // day.
    ePeriodOfTime m_missionPeriodOfTime = ePeriodOfTime::DAY;

    int ClusterIndex() const { return m_clusterIndex; }
    // The string getters return references into the record; a caller that needs the text for
    // longer than the record lives must copy it.
    const std::string& MissionImage() const { return m_missionImage; }
    const std::string& MissionDesc() const { return m_missionDesc; }
    const std::string& LevelToLoad() const { return m_levelToLoad; }
    int RequiredThreatRating() const { return m_requiredThreatRating; }
    eVehicleType RequiredVehicle() const { return m_requiredVehicleType; }
    // Returns the whole comma-separated list as one string; splitting it is left to the caller.
    const std::string& WinCondition() const { return m_winConditionKeys; }
    const std::string& LoseConditions() const { return m_loseConditionsKeys; }
    const std::string& MissionBrief() const { return m_missionBrief; }
    /// The reward, its currencies first refreshed from the pricing entry of the mission key.
    Rewards& MissionReward();
    eMissionType MissionType() const { return m_missionType; }
    eMissionCategory MissionCategory() const { return m_missionCategory; }
    const std::string& LinkedMission() const { return m_linkedMission; }
    const std::string& VehicleToTry() const { return m_vehicleToTry; }
    const std::string& EnemyWaveKey() const { return m_enemyWaveKey; }
    const std::string& WeaponsToTry() const { return m_weaponsToTry; }
    bool ConsumableToTry() const { return m_consumableToTry; }
    const std::string& SpawnPositionGOName() const { return m_spawnPositionGOName; }
    const std::string& HealthDataKey() const { return m_healthDataKey; }
    ePeriodOfTime MissionPeroidOfTime() const { return m_missionPeriodOfTime; }

    // Lets code read m_missionReward directly after loading. MissionReward makes the same check
    // itself, which covers a pointer cleared later.
    void OnAfterJsonRead() {
        if (!m_missionReward) m_missionReward = std::make_shared<Rewards>();
    }
    // Hides the function of the same name in ObjectData, so the inherited fields have to be added
    // by hand.
    static auto JsonFields() {
        using M = MissionData;
        // The inherited fields come first in the joined tuple, followed by the mission's own. A
        // new member needs an entry here to be part of the JSON fields.
        return std::tuple_cat(ObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_clusterIndex", &M::m_clusterIndex),
                                              JsonField("m_missionImage", &M::m_missionImage),
                                              JsonField("m_missionDesc", &M::m_missionDesc),
                                              JsonField("m_levelToLoad", &M::m_levelToLoad),
                                              JsonField("m_requiredThreatRating", &M::m_requiredThreatRating),
                                              JsonField("m_requiredVehicleType", &M::m_requiredVehicleType),
                                              JsonField("m_winConditionKeys", &M::m_winConditionKeys),
                                              JsonField("m_loseConditionsKeys", &M::m_loseConditionsKeys),
                                              JsonField("m_missionBrief", &M::m_missionBrief),
                                              JsonField("m_missionReward", &M::m_missionReward),
                                              JsonField("m_missionType", &M::m_missionType),
                                              JsonField("m_missionCategory", &M::m_missionCategory),
                                              JsonField("m_linkedMission", &M::m_linkedMission),
                                              JsonField("m_vehicleToTry", &M::m_vehicleToTry),
                                              JsonField("m_enemyWaveKey", &M::m_enemyWaveKey),
                                              JsonField("m_weaponsToTry", &M::m_weaponsToTry),
                                              JsonField("m_consumableToTry", &M::m_consumableToTry),
                                              JsonField("m_spawnPositionGOName", &M::m_spawnPositionGOName),
                                              JsonField("m_healthDataKey", &M::m_healthDataKey),
                                              JsonField("m_missionPeriodOfTime", &M::m_missionPeriodOfTime)));
    }
};
