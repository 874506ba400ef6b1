#pragma once
#include <memory>
#include <tuple>
#include <vector>

#include "missions/MissionData.h"

/// One campaign tier of the catalogue: its clusters, grind loops and missions.
class TierbaseMissions {
public:
    int m_tierIndex = 0;
    int m_clusterCount = 1;
    int m_loopCountHA = 0;
    int m_loopCountLA = 0;
    std::vector<std::shared_ptr<MissionData>> m_missions;

    static auto JsonFields() {
        using T = TierbaseMissions;
        return std::make_tuple(
            JsonField("m_tierIndex", &T::m_tierIndex), JsonField("m_clusterCount", &T::m_clusterCount),
            JsonField("m_loopCountHA", &T::m_loopCountHA), JsonField("m_loopCountLA", &T::m_loopCountLA),
            JsonField("m_missions", &T::m_missions));
    }
};
