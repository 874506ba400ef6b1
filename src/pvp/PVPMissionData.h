#pragma once
#include <string>

/// A PvP mission record: which scene it plays in and whether it is fought at sea or on land.
class PVPMissionData {
public:
    enum class PVPMissionType : int { Water = 0, Land = 1 };

    std::string m_SceneName;
    PVPMissionType m_PVPMissionType = PVPMissionType::Water;
};
