#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/persistence/Timeobject.h"

/// The game's named countdowns that survive a restart. Ticks on unscaled frame time, keeps a clock of
/// whole seconds, and saves every countdown as one text under the preference "TimerManager".
class TimerManager {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    enum class eUnitType { NONE = 0, SECONDS = 1, MINUTES = 2, HOURS = 3 };

    static constexpr const char* kPrefsKey = "TimerManager";

    /// `startTime` is the local date-time (engine::WallClock::Now()); nothing is loaded until Init.
    explicit TimerManager(TimePoint startTime);

    /// Loads the saved countdowns and recomputes their remaining time from the clock.
    void Init();

    void RegisterTimeEvent(const std::string& key, std::function<void()> callback, eUnitType unit,
                           float length, bool overrideExisting);
    /// With a callback that receives the elapsed seconds and an amount (in units) already elapsed.
    void RegisterTimeEvent(const std::string& key, std::function<void(float)> callback, eUnitType unit,
                           float length, bool overrideExisting, float elapsed);

    bool IsKeyExist(const std::string& key) const;
    bool IsTimeOver(const std::string& key) const;
    float GetTimeRemainingInSeconds(const std::string& key) const;
    std::optional<std::string> GetEndTime(const std::string& key) const;
    /// Countdowns with more than one second left, in list order.
    std::vector<std::shared_ptr<Timeobject>> GetAllIncompleteTimers() const;
    /// Cancels the first countdown with the key (its cancel callback runs).
    void RemoveTimerForKey(const std::string& key);

    /// The per-frame tick.
    void Update();
    /// Remaining time of every countdown from its end time and CurrentTime.
    void AdjustTimer();
    bool SaveData(TimerManager& manager);
    void LoadData() { Load(); }
    void RefreshCurrentTime(TimePoint now) { CurrentTime = now; }
    void DeleteFile();

    /// The countdown being processed (a completion callback learns here which one fired).
    std::shared_ptr<Timeobject> Current() const { return m_currObject; }
    const std::vector<std::shared_ptr<Timeobject>>& timers() const { return m_timerList; }
    /// The saved text of the list.
    std::string SerializedText() const;

    TimePoint CurrentTime;

private:
    static float UnitFactor(eUnitType unit);
    std::shared_ptr<Timeobject> Find(const std::string& key) const;
    void Place(const std::shared_ptr<Timeobject>& fresh, bool overrideExisting);
    float SecondsSinceRegistration(const Timeobject& t) const;
    void Save();
    void Load();

    std::vector<std::shared_ptr<Timeobject>> m_timerList;
    std::shared_ptr<Timeobject> m_currObject;
    std::string m_filePath;
    float m_timeCounter = 0.0f;
};
