#include "engine/core/WallClock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {
std::mutex g_mutex;
std::optional<WallClock::TimePoint> g_frozen;
std::optional<std::chrono::minutes> g_offset;

std::chrono::minutes SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}
}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
    std::lock_guard lock(g_mutex);
    return g_frozen ? *g_frozen : std::chrono::system_clock::now();
}

WallClock::TimePoint WallClock::Now() {
    return UtcNow() + LocalOffset();
}

std::chrono::minutes WallClock::LocalOffset() {
    {
        std::lock_guard lock(g_mutex);
        if (g_offset) return *g_offset;
    }
    return SystemOffset();
}

void WallClock::Freeze(TimePoint utc) {
    std::lock_guard lock(g_mutex);
    g_frozen = utc;
}

void WallClock::Advance(std::chrono::system_clock::duration d) {
    std::lock_guard lock(g_mutex);
    g_frozen = (g_frozen ? *g_frozen : std::chrono::system_clock::now()) + d;
}

void WallClock::SetLocalOffset(std::chrono::minutes offset) {
    std::lock_guard lock(g_mutex);
    g_offset = offset;
}

void WallClock::UseSystem() {
    std::lock_guard lock(g_mutex);
    g_frozen.reset();
    g_offset.reset();
}

}  // namespace engine
