#pragma once
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/OrderedMap.h"
#include "core/persistence/DateTimeText.h"
#include "engine/Engine.h"

class TimerManager;

namespace GeneralUtils {

/// Resource loading, offer timing from pricing items, time texts and random values. The offer helpers
/// accept either pricing item kind: one with `isDiscounted` and `GetPrice`, or the older one with
/// `IsOnDiscount()`; both carry the `Extra_2`, `Extra_3` and `Extra_4` texts.
class UtilityClass {
public:
    static engine::Object* Load(const std::string& path);
    static engine::Object* Load(const std::string& path, engine::Resources::Kind kind);
    template <class T>
    static T* Load(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }
    template <class T>
    static std::vector<T*> LoadAll(const std::string& path) {
        return engine::Resources::LoadAll<T>(path);
    }
    static std::shared_ptr<engine::ResourceRequest> LoadAsync(
        const std::string& path, engine::Resources::Kind kind = engine::Resources::Kind::Any);

    /// Uniform between the bounds, both included.
    static float GetRandomValue(float minRange, float maxRange);
    /// Each value becomes the running sum up to it, in the table's order; returns the same table.
    static OrderedMap<std::string, float>& ConvertToCumulativeProbablity(OrderedMap<std::string, float>& raw);
    /// "mm:ss" for 1 to 3600 seconds, "00:00" otherwise.
    static std::string CovertTimeToString(float seconds);
    static engine::Transform* GetChildByName(const engine::Transform* trans, const std::string& name);

    /// The game clock: the persistent timers' current time (the wall clock before they exist).
    static std::chrono::system_clock::time_point GameClock();
    /// Where the game clock finds the persistent timers; their owner, the account controller, sets it when
    /// it is made. Without it, or while it answers null, the game clock is the wall clock.
    static void SetGameTimers(std::function<const TimerManager*()> timers);

    template <class Item>
    static double GetTimeDurationForOffer(const Item& item) {
        auto window = OfferWindow(item.Extra_4);
        if (!window) return 0.0;
        return std::chrono::duration<double>(window->second - window->first).count();
    }
    template <class Item>
    static double GetTimeLeftInOffer(const Item& item) {
        auto window = OfferWindow(item.Extra_4);
        if (!window) return 0.0;
        return std::chrono::duration<double>(window->second - GameClock()).count();
    }
    template <class Item>
    static bool HasOfferStarted(const Item* item) {
        if (!item || !IsDiscounted(*item)) return false;
        if (item->Extra_4.empty() || item->Extra_4 == "null") return false;
        auto window = OfferWindow(item->Extra_4);
        if (!window) return false;
        if (GetTimeDurationForOffer(*item) < 10.0) return true;
        const auto now = GameClock();
        return now >= window->first && now <= window->second;
    }
    /// The offer text (or the second text) of `Extra_3` when it holds exactly two parts.
    template <class Item>
    static std::optional<std::string> GetItemText(const Item& item, bool getOffertext) {
        const auto at = item.Extra_3.find(';');
        if (at == std::string::npos || item.Extra_3.find(';', at + 1) != std::string::npos)
            return std::nullopt;
        return getOffertext ? item.Extra_3.substr(0, at) : item.Extra_3.substr(at + 1);
    }
    /// `Extra_2` as a whole number; -1 when it is empty or not a number.
    template <class Item>
    static int GetOfferPercent(const Item& item) {
        return ParsePercent(item.Extra_2);
    }
    /// The premium amount of a pack before its bonus percentage.
    template <class Item>
    static int GetBaseRewardVal(const Item& item) {
        const long long price = static_cast<long long>(std::nearbyint(item.GetPrice("premium")));
        if (item.Extra_3.empty()) return static_cast<int>(price);
        const int p = GetOfferPercent(item);
        if (p == -1) return static_cast<int>(price);
        if (100 + p == 0) return 0;
        return static_cast<int>(price * 100 / (100 + p));
    }

    /// The start and end of an "start;end" window; absent when either date is missing or unreadable.
    static std::optional<
        std::pair<std::chrono::system_clock::time_point, std::chrono::system_clock::time_point>>
    OfferWindow(const std::string& extra4);
    static int ParsePercent(const std::string& text);

private:
    template <class Item>
    static bool IsDiscounted(const Item& item) {
        if constexpr (requires { item.IsOnDiscount(); })
            return item.IsOnDiscount();
        else
            return item.isDiscounted;
    }
};

}  // namespace GeneralUtils
