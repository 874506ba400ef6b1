#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A timed change of a value, driven once a frame after Update on scaled time (or unscaled when set
/// independent). Position runs over `loops` loops of `duration` after `delay`; playing backwards runs it
/// towards the start. Callbacks: start (first play, again after Restart), step complete (each loop end),
/// complete (the end, forwards only), rewind (back at the start by Rewind or by playing backwards), kill.
/// Held by std::shared_ptr; the setters chain.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;

    std::string id;
    float timeScale = 1.0f;

    std::shared_ptr<Tween> SetId(std::string value);
    /// What the tween changes, for kill/play by target; an engine object also stops the tween when destroyed.
    std::shared_ptr<Tween> SetTarget(const Object* object);
    std::shared_ptr<Tween> SetTarget(const void* key);
    std::shared_ptr<Tween> SetEase(Ease ease, float overshootOrAmplitude = 1.70158f, float period = 0.0f);
    std::shared_ptr<Tween> SetEase(const AnimationCurve& curve);
    /// -1 loops forever.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType loopType = LoopType::Restart);
    std::shared_ptr<Tween> SetDelay(float delay);
    std::shared_ptr<Tween> SetUpdate(bool isIndependentUpdate);
    std::shared_ptr<Tween> SetAutoKill(bool autoKill);
    std::shared_ptr<Tween> OnStart(Callback fn);
    std::shared_ptr<Tween> OnPlay(Callback fn);
    std::shared_ptr<Tween> OnUpdate(Callback fn);
    std::shared_ptr<Tween> OnStepComplete(Callback fn);
    std::shared_ptr<Tween> OnComplete(Callback fn);
    std::shared_ptr<Tween> OnRewind(Callback fn);
    std::shared_ptr<Tween> OnKill(Callback fn);

    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    /// Back to the start and paused.
    void Rewind(bool includeDelay = true);
    /// Back to the start and playing forwards; a delay >= 0 replaces the delay.
    void Restart(bool includeDelay = true, float changeDelayTo = -1.0f);
    /// Jumps to the end (not for endless loops).
    void Complete();
    void Kill(bool complete = false);
    /// Jumps to `to` seconds (loops included, no delay).
    void Goto(float to, bool andPlay = false);

    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return m_playing && !m_killed; }
    bool IsComplete() const { return m_complete; }
    bool IsBackwards() const { return m_backwards; }
    bool IsInitialized() const { return m_startupDone; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const { return m_loops; }
    float Delay() const { return m_delay; }
    Ease ease() const { return m_ease; }
    bool isIndependentUpdate() const { return m_independent; }
    const void* target() const { return m_target; }

    /// Advances by a frame's time; the frame loop calls it.
    void Update(float deltaTime);
    /// Moves to `elapsed` seconds (loops included), running callbacks when asked.
    void GotoElapsed(float elapsed, bool runCallbacks);
    bool inSequence = false;

protected:
    Tween() = default;
    /// Captures start values (the first time the tween runs).
    virtual void Startup() {}
    /// Applies the value at `position` seconds into loop number `loopIndex` (yoyo direction resolved).
    virtual void ApplyProgress(float position, int loopIndex) = 0;
    /// Eased progress 0..1 at `position` seconds of a loop.
    float EasedAt(float position) const;
    void Fire(const Callback& fn) const;
    void DoStartup();

    float m_duration = 0.0f;
    LoopType m_loopType = LoopType::Restart;

private:
    float FullDuration() const;
    int LoopsAt(float elapsed) const;

    const void* m_target = nullptr;
    Ref<Object> m_guard;
    bool m_guarded = false;
    Ease m_ease = Ease::OutQuad;
    std::optional<AnimationCurve> m_curve;
    float m_overshoot = 1.70158f;
    float m_period = 0.0f;
    int m_loops = 1;
    float m_delay = 0.0f;
    bool m_independent = false;
    bool m_autoKill = true;
    float m_elapsed = 0.0f;
    float m_delayElapsed = 0.0f;
    bool m_playing = true;
    bool m_backwards = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_started = false;
    bool m_startupDone = false;
    Callback m_onStart, m_onPlay, m_onUpdate, m_onStepComplete, m_onComplete, m_onRewind, m_onKill;
};

}  // namespace engine
