/*
 * Turns fixed delays and running countdowns into local notifications, each under its own fixed id.
 * The return-day path first picks the longest-running countdown of each kind and schedules its
 * reminder, then adds the day-based reminders if the saved preference allows them. Both paths end
 * in one scheduling helper, and cancelling works purely by id, so the ids used for scheduling and
 * cancelling must stay in step. Opened notifications are only logged.
 */
#include "engagement/LocalPushNotificationManager.h"

#include <algorithm>
#include <cmath>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/Timeobject.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/math/Random.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "plugins/push/KVPushNotification.h"

using KVPlugins::KVPushNotification;
using KVPlugins::PushNotificationData;
using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(LocalPushNotificationManager) {}

namespace {
constexpr std::int64_t kHour = 3'600'000;

// The match is exact and case-sensitive; an unknown prefix gives nullopt, which makes the caller
// skip that timer.
std::optional<LocalPushNotificationManager::Type> ParseType(const std::string& name) {
    using T = LocalPushNotificationManager::Type;
    static const std::pair<const char*, T> names[] = {{"None", T::None},
                                                      {"GrindHA", T::GrindHA},
                                                      {"GrindLA", T::GrindLA},
                                                      {"Base", T::Base},
                                                      {"Weapon", T::Weapon},
                                                      {"EnergyRefill", T::EnergyRefill},
                                                      {"IntelGeneration", T::IntelGeneration}};
    for (auto& [n, t] : names)
        if (name == n) return t;
    return std::nullopt;
}

}  // namespace

void LocalPushNotificationManager::Awake() {
    // The first component to wake becomes the shared instance; a later one returns before it is
    // registered or kept across scenes.
    if (s_instance) return;
    s_instance = this;
    DontDestroyOnLoad(gameObject());
}

void LocalPushNotificationManager::OnDestroy() {
    // Only the registered component clears the shared reference, so destroying a duplicate leaves
    // the real one reachable.
    if (s_instance.get() == this) s_instance = nullptr;
}

void LocalPushNotificationManager::Init() {
    KVPushNotification::onNotificationOpened.Subscribe(&LocalPushNotificationManager::OnNotificationOpened);
}

void LocalPushNotificationManager::OnNotificationOpened(
    std::optional<std::vector<PushNotificationData>> data) {
    if (!data) return;
    for (const auto& d : *data) {
        Debug::Log("Notification Push Data: " + d.pushData.value_or(""));
        Debug::Log(std::string("Notification IsLocal: ") + (d.isLocalNotification ? "True" : "False"));
    }
}

void LocalPushNotificationManager::Schedule(int id, const std::string& title, const std::string& message,
                                            std::int64_t delayMs) {
    PushNotificationData data("", true);
    data.pnid = id;
    data.title = title;
    data.message = message;
    KVPushNotification::ScheduleLocalNotification(std::move(data), delayMs);
}

void LocalPushNotificationManager::SetFirstLaunchLocalPushNotification() {
    Schedule(2001, LocalizationManager::GetTranslation("key_LPN_FirstLaunch6hr"), "Coins|200", 6 * kHour);
    Schedule(2002, LocalizationManager::GetTranslation("key_LPN_FirstLaunch24hr"), "Missile|shot|2",
             24 * kHour);
    Schedule(2003, LocalizationManager::GetTranslation("key_LPN_FirstLaunch72hr"), "", 72 * kHour);
}

void LocalPushNotificationManager::SetReturnDaysLocalPushNotification() {
    // Runs before the preference check, so countdown reminders are scheduled even when the
    // return-day ones are off or the preference was never saved.
    SetLPNforRemainingTimers();
    if (!DataSaveUtility::Instance().GetBool(RETURN_DAY_PREF, false)) return;
    static constexpr std::pair<int, int> kDays[] = {{2005, 1}, {2006, 3}, {2007, 6}, {2008, 10}, {2009, 15}};
    // A shuffle of 1 to 5 gives each day a different text. The range must yield at least as many
    // numbers as kDays has rows, because numbers[i] is read for every row.
    const auto numbers = GetRandomSequence(1, 5);
    for (std::size_t i = 0; i < std::size(kDays); ++i) {
        const std::string title = TextHelpers::Trim(
            LocalizationManager::GetTranslation("key_LPN_ReturndayMsg" + std::to_string(numbers[i])));
        // The last factor is 64-bit, so the product is too: 15 days is 360 hours, or 1,296,000,000
        // ms.
        Schedule(kDays[i].first, title, "", kDays[i].second * 24 * kHour);
    }
}

// Works in two passes: the first keeps one timer per kind, the one with the most time left, and
// the second schedules it. Two weapon timers with 60 and 300 seconds left therefore give a single
// reminder, after 300 seconds.
void LocalPushNotificationManager::SetLPNforRemainingTimers() {
    m_SchedRemainingTimers.clear();
    auto timers = AsyncController::Instance().m_timeManager;
    if (!timers) return;
    // Remembers the order in which kinds first appear, since the map would iterate by enum value
    // instead.
    std::vector<Type> order;
    for (const auto& timer : timers->GetAllIncompleteTimers()) {
        if (!timer) continue;
        const auto parts = TextHelpers::Split(timer->m_key, '|');
        // Keys take the form kind, bar, rest; one without a bar names no kind and is passed over.
        if (parts.size() < 2) continue;
        const auto type = ParseType(parts[0]);
        // Kinds without a reminder are dropped here, so the switch below never reaches its default
        // case.
        if (!type || *type == Type::None || *type == Type::IntelGeneration) continue;
        auto it = m_SchedRemainingTimers.find(*type);
        if (it == m_SchedRemainingTimers.end()) {
            m_SchedRemainingTimers[*type] = timer;
            order.push_back(*type);
        } else if (timers->GetTimeRemainingInSeconds(timer->m_key) >
                   timers->GetTimeRemainingInSeconds(it->second->m_key)) {
            it->second = timer;
        }
    }
    for (Type type : order) {
        const auto& timer = m_SchedRemainingTimers[type];
        // Fractions of a second are cut before converting to milliseconds: 90.7 s becomes 90, then
        // 90,000.
        const std::int64_t delay =
            static_cast<std::int64_t>(std::floor(timers->GetTimeRemainingInSeconds(timer->m_key))) * 1000;
        switch (type) {
            case Type::Weapon: {
                std::string title = LocalizationManager::GetTranslation("key_LPN_WeaponupgradeComplete");
                // The weapon key is the part between the bar and the first comma, so
                // "Weapon|rifle,3" gives "rifle".
                const std::string weaponKey = TextHelpers::Split(GetKeyRemovingLPNtype(timer->m_key), ',')[0];
                // The raw key stands in as the name when the manager, its warehouse or the weapon
                // cannot be found.
                std::string name = weaponKey;
                if (auto* gm = GlobalManager::Get(); gm && gm->m_dataWarehouse)
                    if (auto w = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(weaponKey))
                        name = LocalizationManager::GetTranslation(w->Name());
                // Only the first "%a" is replaced; a translation without the marker is used as it
                // is.
                if (auto at = title.find("%a"); at != std::string::npos) title.replace(at, 2, name);
                Schedule(indexes::Weapon, title, "", delay);
                break;
            }
            case Type::Base:
                Schedule(indexes::Base, LocalizationManager::GetTranslation("key_LPN_BaseupgradeComplete"),
                         "", delay);
                break;
            case Type::GrindHA:
                Schedule(indexes::GrindHA, LocalizationManager::GetTranslation("key_LPN_Grindfightsunlocked"),
                         "", delay);
                break;
            case Type::GrindLA:
                Schedule(indexes::GrindLA, LocalizationManager::GetTranslation("key_LPN_Grindfightsunlocked"),
                         "", delay);
                break;
            case Type::EnergyRefill:
                Schedule(indexes::EnergyRefill,
                         LocalizationManager::GetTranslation("key_LPN_PvPenergyreplinished"), "", delay);
                break;
            default:
                break;
        }
    }
}

void LocalPushNotificationManager::CancelReturnDayLocalPushNotification() {
    // Covers the return-day ids and the five countdown ids. The first-launch reminders, 2001 to
    // 2003, are not in the list and stay scheduled.
    for (int id : {2005, 2006, 2007, 2008, 2009, 2010, 2011, 2014, 2012, 2013})
        KVPushNotification::CancelLocalNotification(id);
}

// Returns only the second part: "Base|x|y" gives "x", and a key without a bar gives an empty
// string.
std::string LocalPushNotificationManager::GetKeyRemovingLPNtype(const std::string& key) {
    const auto parts = TextHelpers::Split(key, '|');
    return parts.size() < 2 ? std::string() : parts[1];
}

// Draws without replacement until the pool is empty, so every number from min to max, both
// included, appears exactly once. A min above max gives an empty list.
std::vector<int> LocalPushNotificationManager::GetRandomSequence(int min, int max) {
    std::vector<int> pool;
    for (int i = min; i <= max; ++i) pool.push_back(i);
    std::vector<int> drawn;
    while (!pool.empty()) {
        // The index must stay below the pool size, so this relies on Range excluding its upper
        // bound.
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[at]);
        pool.erase(pool.begin() + at);
    }
    return drawn;
}
