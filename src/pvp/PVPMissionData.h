#pragma once
#include <string>
#include <tuple>
#include <utility>

/// A PvP mission record: which scene it plays in and whether it is fought at sea or on land. The game
/// state's scene rotation holds these, and the unit spawner picks its sea or land list by the type.
class PVPMissionData {
public:
    enum class PVPMissionType : int { Water = 0, Land = 1 };

    std::string m_SceneName;
    PVPMissionType m_PVPMissionType = PVPMissionType::Water;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_SceneName", &PVPMissionData::m_SceneName},
                               std::pair{"m_PVPMissionType", &PVPMissionData::m_PVPMissionType});
    }
};
