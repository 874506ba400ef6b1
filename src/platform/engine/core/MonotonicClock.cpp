/*
 * Serves steady-clock readings that can be held and moved by hand, and keeps sleeping threads in
 * step with them. One mutex guards the held reading, the offset, the busy count and the sleepers;
 * one condition variable wakes both the sleepers and whoever waits for idle. Workers leave the
 * count while they sleep or wait outside, so a run can advance the clock, wait for idle, and
 * advance again.
 */
#include "engine/core/MonotonicClock.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>

#include "engine/core/OutsideWait.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::optional<MonotonicClock::TimePoint> g_held;
// Added to the system reading once released, so readings taken before, while and after holding never
// decrease.
MonotonicClock::Duration g_offset{0};

// Needs g_mutex held by the caller; it is not recursive, so locking it again here would deadlock.
MonotonicClock::TimePoint SystemLocked() {
    return MonotonicClock::Clock::now() + g_offset;
}

std::condition_variable g_changed;
int g_busy = 0;  // counted work running now
// Lives on the stack of SleepUntil, which must take its pointer out of the list before returning.
struct Sleeper {
    MonotonicClock::TimePoint deadline;
    bool counted;  // the waiting thread's work is counted again once it is due
    bool due = false;
};
std::list<Sleeper*> g_sleepers;
thread_local bool t_counted = false;  // this thread runs counted work
}  // namespace

MonotonicClock::Work::Work() {
    std::lock_guard lock(g_mutex);
    ++g_busy;
}

MonotonicClock::Work::~Work() {
    // A moved-from Work has handed its count to the new one, so each count is given back once.
    if (!m_counted) return;
    std::lock_guard lock(g_mutex);
    --g_busy;
    g_changed.notify_all();
}

void MonotonicClock::Work::Enter() const {
    t_counted = m_counted;
}

OutsideWait::OutsideWait() : m_counted(t_counted) {
    if (!m_counted) return;
    std::lock_guard lock(g_mutex);
    --g_busy;
    g_changed.notify_all();
}

OutsideWait::~OutsideWait() {
    if (!m_counted) return;
    std::lock_guard lock(g_mutex);
    ++g_busy;
}

void MonotonicClock::SleepUntil(TimePoint deadline, const std::function<bool()>& stop) {
    std::unique_lock lock(g_mutex);
    Sleeper me{deadline, t_counted};
    g_sleepers.push_back(&me);
    if (me.counted) {
        --g_busy;
        g_changed.notify_all();
    }
    while (!me.due) {
        const TimePoint now = g_held ? *g_held : SystemLocked();
        if (now >= deadline) break;
        // `stop` runs unlocked because it may read this clock, which takes the same mutex.
        lock.unlock();
        const bool stopping = stop && stop();
        lock.lock();
        if (stopping) break;
        // The short limit bounds how late a stop, or a deadline passing on a running clock, is
        // noticed, as neither notifies.
        g_changed.wait_for(lock, std::chrono::milliseconds(5));
    }
    g_sleepers.remove(&me);
    if (me.counted && !me.due) ++g_busy;  // a due sleeper was counted again by Advance
}

bool MonotonicClock::WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(g_mutex);
    return g_changed.wait_for(lock, limit, [] { return g_busy <= 0; });
}

MonotonicClock::TimePoint MonotonicClock::Now() {
    std::lock_guard lock(g_mutex);
    return g_held ? *g_held : SystemLocked();
}

void MonotonicClock::Freeze() {
    std::lock_guard lock(g_mutex);
    if (!g_held) g_held = SystemLocked();
}

void MonotonicClock::Advance(Duration d) {
    std::lock_guard lock(g_mutex);
    if (!g_held) g_held = SystemLocked();
    if (d > Duration::zero()) *g_held += d;
    for (Sleeper* s : g_sleepers) {
        // Skipping sleepers already due keeps a second Advance, made before they wake, from
        // counting them twice.
        if (s->due || s->deadline > *g_held) continue;
        s->due = true;
        // Counted here rather than by the woken thread, so a WaitUntilIdle right after Advance
        // cannot find zero too early.
        if (s->counted) ++g_busy;
    }
    g_changed.notify_all();
}

bool MonotonicClock::frozen() {
    std::lock_guard lock(g_mutex);
    return g_held.has_value();
}

void MonotonicClock::UseSystem() {
    std::lock_guard lock(g_mutex);
    if (!g_held) return;
    const TimePoint system = SystemLocked();
    // Held at 110 s with the system reading at 103 s, the offset grows by 7 s and time goes on
    // from 110. A held reading that lags is dropped, and time jumps forward.
    if (*g_held > system) g_offset += *g_held - system;
    g_held.reset();
}

}  // namespace engine
