/*
 * Holds one tier's settings and missions as plain data, filled through the name and member pairs
 * that JsonFields lists. Accessors expose the values, and GetMissionForKey searches the mission
 * list in order.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "missions/MissionData.h"

/// One campaign tier of the catalogue: its grind cooldowns and loops, its clusters and missions.
class TierbaseMissions {
public:
    int m_tierIndex = 0;
    int m_laTimerInSeconds = 0;
    int m_haTimerInSeconds = 0;
    int m_loopCountHA = 0;
    int m_loopCountLA = 0;
    int m_clusterCount = 0;
    std::vector<std::shared_ptr<MissionData>> m_tierMissions;
    std::string m_tierName;

    int TierIndex() const { return m_tierIndex; }
    int GrindTimerLA() const { return m_laTimerInSeconds; }
    int GrindTimerHA() const { return m_haTimerInSeconds; }
    int LoopCountHA() const { return m_loopCountHA; }
    int LoopCountLA() const { return m_loopCountLA; }
    int ClusterCount() const { return m_clusterCount; }
    // Returns the tier's own list by reference, so changes made through it change the tier.
    std::vector<std::shared_ptr<MissionData>>& TierMissions() { return m_tierMissions; }
    const std::string& TierName() const { return m_tierName; }

    /// The tier's first mission with that key, or nullptr.
    std::shared_ptr<MissionData> GetMissionForKey(const std::string& key) const {
        // Null entries are skipped, and with duplicate keys the earliest mission wins.
        for (const auto& m : m_tierMissions)
            if (m && m->m_key == key) return m;
        return nullptr;
    }

    static auto JsonFields() {
        using T = TierbaseMissions;
        // The strings are the JSON keys, so they must match the data even if a member is renamed.
        // A new member needs an entry here to be read.
        return std::make_tuple(
            JsonField("m_tierIndex", &T::m_tierIndex),
            JsonField("m_laTimerInSeconds", &T::m_laTimerInSeconds),
            JsonField("m_haTimerInSeconds", &T::m_haTimerInSeconds),
            JsonField("m_loopCountHA", &T::m_loopCountHA), JsonField("m_loopCountLA", &T::m_loopCountLA),
            JsonField("m_clusterCount", &T::m_clusterCount), JsonField("m_tierMissions", &T::m_tierMissions),
            JsonField("m_tierName", &T::m_tierName));
    }
};
