/*
 * Wraps resource loading and random values, formats short times, and supplies the clock and
 * parsing on which the offer templates in the header build. Its one piece of shared state is the
 * timer source, which SetGameTimers replaces and GameClock reads.
 */
#include "core/foundations/UtilityClass.h"

#include <charconv>
#include <cstdio>

#include "core/persistence/TimerManager.h"
#include "engine/math/Random.h"

namespace GeneralUtils {

engine::Object* UtilityClass::Load(const std::string& path) {
    return engine::Resources::Load(path);
}

engine::Object* UtilityClass::Load(const std::string& path, engine::Resources::Kind kind) {
    return engine::Resources::Load(path, kind);
}

std::shared_ptr<engine::ResourceRequest> UtilityClass::LoadAsync(const std::string& path,
                                                                 engine::Resources::Kind kind) {
    return engine::Resources::LoadAsync(path, kind);
}

float UtilityClass::GetRandomValue(float minRange, float maxRange) {
    return engine::Random::Range(minRange, maxRange);
}

OrderedMap<std::string, float>& UtilityClass::ConvertToCumulativeProbablity(
    OrderedMap<std::string, float>& raw) {
    float sum = 0.0f;
    // Works in place: 0.2, 0.3, 0.5 become 0.2, 0.5, 1.0. A second call on the same table would
    // add up the sums again.
    for (auto& [key, value] : raw) {
        sum += value;
        value = sum;
    }
    return raw;
}

std::string UtilityClass::CovertTimeToString(float seconds) {
    // Both limits are inside the range: 3600 gives "60:00", and 125.9 is cut to "02:05".
    if (seconds < 1.0f || seconds > 3600.0f) return "00:00";
    const int whole = static_cast<int>(seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
    return buf;
}

engine::Transform* UtilityClass::GetChildByName(const engine::Transform* trans, const std::string& name) {
    if (!trans) return nullptr;
    // Looks at direct children only and returns the first with that name.
    for (int i = 0; i < trans->childCount(); ++i) {
        engine::Transform* child = trans->GetChild(i);
        if (child && child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

namespace {
std::function<const TimerManager*()>& GameTimers() {
    static std::function<const TimerManager*()> timers;
    return timers;
}
}  // namespace

std::chrono::system_clock::time_point UtilityClass::GameClock() {
    const auto& source = GameTimers();
    // The source is asked on each call, so the switch from wall clock to timers needs no further
    // step.
    const TimerManager* timers = source ? source() : nullptr;
    return timers ? timers->CurrentTime : engine::WallClock::Now();
}

void UtilityClass::SetGameTimers(std::function<const TimerManager*()> timers) {
    GameTimers() = std::move(timers);
}

std::optional<std::pair<std::chrono::system_clock::time_point, std::chrono::system_clock::time_point>>
UtilityClass::OfferWindow(const std::string& extra4) {
    const auto at = extra4.find(';');
    if (at == std::string::npos) return std::nullopt;
    auto start = DateTimeText::Parse(extra4.substr(0, at));
    auto end = DateTimeText::Parse(extra4.substr(at + 1));
    if (!start || !end) return std::nullopt;
    return std::make_pair(*start, *end);
}

int UtilityClass::ParsePercent(const std::string& text) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "25%" gives -1. The text "-1" gives the same result as a
    // failure.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return -1;
    return value;
}

}  // namespace GeneralUtils
