#pragma once
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "menu/animation/AnimEvent.h"

/// Fires timed groups of bound calls on its own clock (unscaled time), then its callback once.
class ChainAnimations : public engine::Behaviour {
public:
    std::vector<AnimEvent> m_animEvents;
    float m_totalTimeInSeconds = 0.0f;
    float m_timerClock = 0.0f;
    bool m_isClockOver = false;

    std::vector<AnimEvent>& AnimEvents() { return m_animEvents; }
    void SetAnimEvents(std::vector<AnimEvent> events) { m_animEvents = std::move(events); }
    const std::function<void()>& CallBackOnDone() const { return m_callBackOnDone; }
    void SetCallBackOnDone(std::function<void()> callback) { m_callBackOnDone = std::move(callback); }

    /// Stopped at 0 until played.
    void Start() override;
    void Update() override;

    /// Lets the clock run on from where it stands.
    void PlayAnimations();
    /// The clock back to 0 and running, every group ready to fire again.
    void ResetEvents();
    void OnAnimationsOver();

private:
    std::function<void()> m_callBackOnDone;
};
