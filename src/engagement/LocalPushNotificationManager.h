#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "plugins/push/PushNotificationData.h"

class Timeobject;

/// The game's local reminders: three after each launch, five return-day reminders and one per running
/// countdown kind, scheduled and cancelled by their fixed ids. One component, kept across scenes.
class LocalPushNotificationManager : public engine::Behaviour {
public:
    /// The kinds of countdowns, the prefix of their keys.
    enum class Type {
        None = 0,
        GrindHA = 1,
        GrindLA = 2,
        Base = 3,
        Weapon = 4,
        EnergyRefill = 5,
        IntelGeneration = 6
    };
    /// The ids of the countdown reminders.
    enum indexes {
        Weapon = 2010,
        Base = 2011,
        GrindHA = 2012,
        GrindLA = 2013,
        EnergyRefill = 2014,
        IntelGenrator = 2015
    };

    static constexpr const char* RETURN_DAY_PREF = "ReturDayLPN";

    static LocalPushNotificationManager* Instance() { return s_instance.get(); }
    bool isLPNEnable = true;
    std::map<Type, std::shared_ptr<Timeobject>> m_SchedRemainingTimers;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void SetFirstLaunchLocalPushNotification();
    void SetReturnDaysLocalPushNotification();
    void SetLPNforRemainingTimers();
    void CancelReturnDayLocalPushNotification();
    static std::string GetKeyRemovingLPNtype(const std::string& key);
    static std::vector<int> GetRandomSequence(int min, int max);

private:
    static void Schedule(int id, const std::string& title, const std::string& message, std::int64_t delayMs);
    static void OnNotificationOpened(std::optional<std::vector<KVPlugins::PushNotificationData>> data);
    static inline engine::Ref<LocalPushNotificationManager> s_instance;
};
