#pragma once
#include <string>
#include <vector>

#include "combat/units/UnitHealthContainer.h"
#include "engine/content/DataAsset.h"

/// A mission's unit health and damage table, loaded from "MissionHealth/" + the mission's key.
class MissionHealthData : public engine::DataAsset {
public:
    std::string m_key;
    std::vector<UnitHealthContainer> m_allyHealthData;
    std::vector<UnitHealthContainer> m_enemyHealthData;
};
