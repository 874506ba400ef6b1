/*
 * Serves the date and time from the system clock unless a frozen instant or a set offset takes its
 * place. One mutex guards both overrides; Now takes it twice in turn, through UtcNow and
 * LocalOffset, because std::mutex cannot be locked again by its holder.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {
std::mutex g_wallMutex;
std::optional<WallClock::TimePoint> g_wallFrozen;
std::optional<std::chrono::minutes> g_wallOffset;

std::chrono::minutes SystemOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so 19800 becomes 330 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}
}  // namespace

WallClock::TimePoint WallClock::UtcNow() {
    std::lock_guard lock(g_wallMutex);
    return g_wallFrozen ? *g_wallFrozen : std::chrono::system_clock::now();
}

WallClock::TimePoint WallClock::Now() {
    return UtcNow() + LocalOffset();
}

std::chrono::minutes WallClock::LocalOffset() {
    {
        std::lock_guard lock(g_wallMutex);
        if (g_wallOffset) return *g_wallOffset;
    }
    return SystemOffset();
}

void WallClock::Freeze(TimePoint utc) {
    std::lock_guard lock(g_wallMutex);
    g_wallFrozen = utc;
}

void WallClock::Advance(std::chrono::system_clock::duration d) {
    std::lock_guard lock(g_wallMutex);
    // From a running clock this also freezes it, at the current time plus d.
    g_wallFrozen = (g_wallFrozen ? *g_wallFrozen : std::chrono::system_clock::now()) + d;
}

void WallClock::SetLocalOffset(std::chrono::minutes offset) {
    std::lock_guard lock(g_wallMutex);
    g_wallOffset = offset;
}

void WallClock::UseSystem() {
    std::lock_guard lock(g_wallMutex);
    g_wallFrozen.reset();
    g_wallOffset.reset();
}

}  // namespace engine
