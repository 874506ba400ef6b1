/*
 * Runs a tween's clock and turns elapsed time into a position within a loop. Update scales the
 * frame time, uses up the delay, fires the start callbacks and passes the new time to GotoElapsed,
 * which Complete, Goto and Rewind use as well. GotoElapsed has the subclass apply the value, then
 * raises the step, complete and rewind callbacks. Killing is final: calls that move or play a
 * killed tween return at once.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/tween/EaseManager.h"
#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Tween> Tween::SetId(std::string value) {
    id = std::move(value);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetTarget(const Object* object) {
    m_target = object;
    m_guard = const_cast<Object*>(object);
    // Tells a tween whose object is gone, which Update kills, from one that never had an object to
    // watch.
    m_guarded = object != nullptr;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetTarget(const void* key) {
    m_target = key;
    m_guarded = false;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetEase(Ease ease, float overshoot, float period) {
    m_ease = ease == Ease::Unset ? Tweens::defaultEaseType : ease;
    m_overshoot = overshoot;
    m_period = period;
    m_curve.reset();
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetEase(const AnimationCurve& curve) {
    m_ease = Ease::INTERNAL_Custom;
    m_curve = curve;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType loopType) {
    // Loops are fixed once the tween has both captured its start values and begun to play; later
    // calls change nothing. A count of 0 becomes 1.
    if (!m_startupDone || !m_started) {
        m_loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        m_loopType = loopType;
    }
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetDelay(float delay) {
    m_delay = std::max(0.0f, delay);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetUpdate(bool independent) {
    m_independent = independent;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::SetAutoKill(bool autoKill) {
    m_autoKill = autoKill;
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnStart(Callback fn) {
    m_onStart = std::move(fn);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnPlay(Callback fn) {
    m_onPlay = std::move(fn);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnUpdate(Callback fn) {
    m_onUpdate = std::move(fn);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnStepComplete(Callback fn) {
    m_onStepComplete = std::move(fn);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnComplete(Callback fn) {
    m_onComplete = std::move(fn);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnRewind(Callback fn) {
    m_onRewind = std::move(fn);
    return shared_from_this();
}
std::shared_ptr<Tween> Tween::OnKill(Callback fn) {
    m_onKill = std::move(fn);
    return shared_from_this();
}

// A standard exception from a callback is logged here, so the state changes that follow the call
// still happen.
void Tween::Fire(const Callback& fn) const {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Tween callback failed: ") + e.what());
    }
}

float Tween::FullDuration() const {
    return m_loops < 0 ? std::numeric_limits<float>::infinity() : m_duration * static_cast<float>(m_loops);
}

// The small tolerance counts a loop as done when rounding leaves the time just short of its end.
// With a duration of 2, 5 s gives 2 loops. A zero duration has no loop length to divide by, so its
// loops are finished all together.
int Tween::LoopsAt(float elapsed) const {
    if (m_duration <= 0.0f) return elapsed > 0.0f || m_complete ? std::max(1, m_loops) : 0;
    return static_cast<int>(std::floor(elapsed / m_duration + 1e-5f));
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? FullDuration() : m_duration;
}
float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || m_duration <= 0.0f) return m_elapsed;
    // The cap makes a finished tween report a full last loop instead of 0: three loops of 2 s at 6
    // s give 6 - 2 * 2 = 2.
    return m_elapsed - static_cast<float>(std::min(CompletedLoops(), std::max(0, m_loops - 1))) * m_duration;
}
float Tween::ElapsedPercentage(bool includeLoops) const {
    const float d = Duration(includeLoops);
    if (std::isinf(d)) return 0.0f;
    return d <= 0.0f ? (m_complete ? 1.0f : 0.0f) : Elapsed(includeLoops) / d;
}
int Tween::CompletedLoops() const {
    return LoopsAt(m_elapsed);
}

float Tween::EasedAt(float position) const {
    return EaseManager::Evaluate(m_ease, m_curve ? &*m_curve : nullptr, position, m_duration, m_overshoot,
                                 m_period);
}

void Tween::DoStartup() {
    if (m_startupDone) return;
    m_startupDone = true;
    Startup();
}

void Tween::GotoElapsed(float to, bool runCallbacks) {
    if (m_killed) return;
    DoStartup();
    const float full = FullDuration();
    to = std::clamp(to, 0.0f, full);
    // Must be read before m_elapsed changes, as the step callbacks below are counted from it.
    const int before = LoopsAt(m_elapsed);
    const bool forward = to >= m_elapsed;
    m_elapsed = to;
    int loopIndex = 0;
    float pos = m_duration;
    if (m_duration > 0.0f) {
        loopIndex = LoopsAt(to);
        // The very end belongs to the last loop: with three loops of 2 s, 6 s gives index 3,
        // capped to 2, and position 2.
        if (m_loops > 0) loopIndex = std::min(loopIndex, m_loops - 1);
        pos = std::clamp(to - static_cast<float>(loopIndex) * m_duration, 0.0f, m_duration);
    } else if (to <= 0.0f && !forward) {
        pos = 0.0f;
    }
    float applied = pos;
    // Odd yoyo loops run mirrored, so 0.5 s into a 2 s loop applies position 1.5.
    if (m_loopType == LoopType::Yoyo && loopIndex % 2 == 1) applied = m_duration - pos;
    ApplyProgress(applied, loopIndex);
    if (!runCallbacks) {
        m_complete = to >= full;
        return;
    }
    Fire(m_onUpdate);
    const int after = m_duration > 0.0f ? LoopsAt(to) : (to >= full ? std::max(1, m_loops) : 0);
    // Fires once for each loop boundary crossed in either direction: going from 1.5 s to 4.5 s
    // over 2 s loops fires twice. A callback that kills the tween ends the run.
    for (int i = std::min(before, after); i < std::max(before, after) && !m_killed; ++i)
        Fire(m_onStepComplete);
    if (forward && to >= full && !m_complete) {
        m_complete = true;
        m_playing = false;
        Fire(m_onComplete);
        if (m_autoKill && !inSequence) Kill();
    } else if (!forward && to <= 0.0f) {
        m_complete = false;
        m_playing = false;
        Fire(m_onRewind);
    } else if (!forward) {
        m_complete = false;
    }
}

void Tween::Update(float dt) {
    if (m_killed || !m_playing) return;
    if (m_guarded && !m_guard) {
        Kill();
        return;
    }
    dt *= timeScale;
    // The part of the frame left after the delay goes into the tween: with 0.48 of 0.5 s waited, a
    // 0.05 s frame moves it by 0.03 s. Playing backwards ignores the delay.
    if (!m_backwards && m_delayElapsed < m_delay) {
        m_delayElapsed += dt;
        if (m_delayElapsed < m_delay) return;
        dt = m_delayElapsed - m_delay;
        m_delayElapsed = m_delay;
    }
    if (!m_started) {
        m_started = true;
        DoStartup();
        Fire(m_onStart);
        Fire(m_onPlay);
        // The callbacks just fired may have paused or killed the tween.
        if (m_killed || !m_playing) return;
    }
    GotoElapsed(m_backwards ? m_elapsed - dt : m_elapsed + dt, true);
}

// Does nothing when no time is left in the current direction. Before the first Update it leaves
// the play callback to that Update, so it is not fired twice.
void Tween::Play() {
    if (m_killed || m_playing) return;
    if (m_backwards ? m_elapsed <= 0.0f : m_complete) return;
    m_playing = true;
    if (m_started) Fire(m_onPlay);
}

void Tween::Pause() {
    m_playing = false;
}
void Tween::TogglePause() {
    m_playing ? Pause() : Play();
}

void Tween::PlayForward() {
    if (m_killed) return;
    m_backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    if (m_killed) return;
    m_backwards = true;
    Play();
}

// Without includeDelay the delay counts as already served. A tween that never ran still goes
// through GotoElapsed, so its start values are captured here.
void Tween::Rewind(bool includeDelay) {
    if (m_killed) return;
    m_playing = false;
    const bool moved =
        m_elapsed > 0.0f || m_complete || (includeDelay && m_delayElapsed > 0.0f) || !m_startupDone;
    m_delayElapsed = includeDelay ? 0.0f : m_delay;
    if (moved) {
        GotoElapsed(0.0f, false);
        m_complete = false;
        Fire(m_onRewind);
    }
    m_backwards = false;
}

// Clearing m_started makes the next run fire the start and play callbacks again, while the start
// values captured earlier are kept.
void Tween::Restart(bool includeDelay, float changeDelayTo) {
    if (m_killed) return;
    if (changeDelayTo >= 0.0f) m_delay = changeDelayTo;
    Rewind(includeDelay);
    m_started = false;
    m_playing = true;
}

void Tween::Complete() {
    if (m_killed || m_loops < 0) return;
    DoStartup();
    if (!m_started) {
        m_started = true;
        Fire(m_onStart);
    }
    m_delayElapsed = m_delay;
    GotoElapsed(FullDuration(), true);
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    if (complete) Complete();
    // Complete may already have killed the tween through auto-kill; going on would fire the kill
    // callback twice.
    if (m_killed) return;
    m_killed = true;
    m_playing = false;
    Fire(m_onKill);
}

// Skips any remaining delay and fires no callbacks for the jump. The start callback, if still due,
// comes with the next Update that plays.
void Tween::Goto(float to, bool andPlay) {
    if (m_killed) return;
    m_delayElapsed = m_delay;
    GotoElapsed(to, false);
    m_playing = andPlay;
}

}  // namespace engine
