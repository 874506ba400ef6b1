#pragma once
#include <string>
#include <vector>

#include "combat/units/StatChangeType.h"
#include "combat/units/StatsKey.h"
#include "engine/Engine.h"

/// The statistics of the mission being played: one value per `StatsKey`. Values change only through the
/// hub's increment and set events, and every applied change is announced on the hub.
class StatManagerScript : public engine::Behaviour {
public:
    struct StatInfo {
        std::string m_Name;
        StatsKey m_StatsKey = StatsKey::Default;
        float m_Value = 0.0f;
    };

    /// Number of statistics (keys 0 to 578).
    static constexpr int kStatCount = static_cast<int>(StatsKey::Count);

    std::vector<StatInfo> m_StatList;
    static inline engine::Ref<StatManagerScript> m_Manager;

    /// The table, found on the object tagged "StatManager" on first use and whenever the cached one is gone.
    static StatManagerScript* Instance();
    /// The named statistic; 0 for a name that is not a key, a number above 578, or no table.
    static float GetStat(const std::string& name);
    static float GetStat(StatsKey key);
    static float GetStat(int key);

    /// Sets every value to 0, announcing each key's reset in key order.
    void ClearStats();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void IncStat(const std::string& stat, float val);
    void SetStat(const std::string& stat, float val);

    /// A level has loaded: unless the next level is unset or the front end, the saved mission time restarts.
    void OnLevelLoaded(engine::Scene scene, engine::LoadSceneMode mode);

private:
    /// The entry a change under `name` goes to: its key, the number it spells, or Default; -1 to ignore it.
    static int EntryForWrite(const std::string& name);
    /// The key a read of `name` gives, or -1 for none.
    static int KeyOf(const std::string& name);
};
