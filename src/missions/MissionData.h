#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "arsenal/CurrencyHolder.h"
#include "arsenal/eVehicleType.h"
#include "core/persistence/ObjectData.h"
#include "missions/eMissionCategory.h"
#include "missions/eMissionType.h"

/// A mission's reward: currencies, player XP and aircraft XP.
class MissionReward {
public:
    std::shared_ptr<CurrencyHolder> m_currencyReward = std::make_shared<CurrencyHolder>();
    int m_playerXP = 0;
    int m_vehicleXP = 0;

    void OnAfterJsonRead() {
        if (!m_currencyReward) m_currencyReward = std::make_shared<CurrencyHolder>();
    }
    static auto JsonFields() {
        return std::make_tuple(JsonField("m_currencyReward", &MissionReward::m_currencyReward),
                               JsonField("m_playerXP", &MissionReward::m_playerXP),
                               JsonField("m_vehicleXP", &MissionReward::m_vehicleXP));
    }
};

/// One campaign mission of the catalogue (the members the game state reads).
class MissionData : public ObjectData {
public:
    eMissionCategory m_missionCategory = eMissionCategory::Progression;
    eMissionType m_missionType = eMissionType::HVT_Hunt;
    int m_clusterIndex = 1;
    std::string m_linkedMission;
    std::string m_healthDataKey;
    std::string m_sceneName;
    eVehicleType m_requiredVehicleType = eVehicleType::ANY;
    int m_requiredThreatRating = 0;
    std::shared_ptr<MissionReward> m_reward = std::make_shared<MissionReward>();

    void OnAfterJsonRead() {
        if (!m_reward) m_reward = std::make_shared<MissionReward>();
    }
    static auto JsonFields() {
        using M = MissionData;
        return std::tuple_cat(ObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_missionCategory", &M::m_missionCategory),
                                              JsonField("m_missionType", &M::m_missionType),
                                              JsonField("m_clusterIndex", &M::m_clusterIndex),
                                              JsonField("m_linkedMission", &M::m_linkedMission),
                                              JsonField("m_healthDataKey", &M::m_healthDataKey),
                                              JsonField("m_sceneName", &M::m_sceneName),
                                              JsonField("m_requiredVehicleType", &M::m_requiredVehicleType),
                                              JsonField("m_requiredThreatRating", &M::m_requiredThreatRating),
                                              JsonField("m_reward", &M::m_reward)));
    }
};
