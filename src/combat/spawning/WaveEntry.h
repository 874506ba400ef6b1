#pragma once
#include <tuple>
#include <utility>
#include <vector>

/// One wave entry: its schedule and its groups. Wave-set assets and spawners share it, each with its own
/// group type (template names in an asset, loaded templates and spawn slots in a spawner).
template <class Group>
struct WaveEntry {
    bool m_Active = true;
    float m_WaveStartTime = 0.0f;
    bool m_Looping = false;
    float m_LoopTime = 0.0f;
    bool m_WaitToLoop = true;
    bool m_WaitingToLoop = false;
    /// The timer's starting value.
    float m_WaveTimer = 0.0f;
    std::vector<Group> m_GroupSpawnList;

    /// An entry with the schedule of `from` and no groups yet.
    template <class Other>
    static WaveEntry ScheduleOf(const WaveEntry<Other>& from) {
        WaveEntry entry;
        entry.m_Active = from.m_Active;
        entry.m_Looping = from.m_Looping;
        entry.m_LoopTime = from.m_LoopTime;
        entry.m_WaitingToLoop = from.m_WaitingToLoop;
        entry.m_WaitToLoop = from.m_WaitToLoop;
        entry.m_WaveStartTime = from.m_WaveStartTime;
        entry.m_WaveTimer = from.m_WaveTimer;
        return entry;
    }

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_Active", &WaveEntry::m_Active},
                               std::pair{"m_WaveStartTime", &WaveEntry::m_WaveStartTime},
                               std::pair{"m_Looping", &WaveEntry::m_Looping},
                               std::pair{"m_LoopTime", &WaveEntry::m_LoopTime},
                               std::pair{"m_WaitToLoop", &WaveEntry::m_WaitToLoop},
                               std::pair{"m_WaitingToLoop", &WaveEntry::m_WaitingToLoop},
                               std::pair{"m_WaveTimer", &WaveEntry::m_WaveTimer},
                               std::pair{"m_GroupSpawnList", &WaveEntry::m_GroupSpawnList});
    }
};
