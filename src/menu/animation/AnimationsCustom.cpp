/*
 * Runs a list of animation elements in one of four modes and reports the end through a callback.
 * Reset sets up the elements and the input blocker, and PlayAnimation then picks the mode. On a
 * timer, Update moves the clock and each element decides when to fire; by tap or one by one,
 * currentIndex chooses the element. Those three modes finish in End, which lifts the blocker
 * before it calls back.
 */
#include "menu/animation/AnimationsCustom.h"

#include "engine/platform/Screen.h"

ENGINE_COMPONENT(AnimationsCustom) {
    type.Field("m_IsPlayOneByOne", &AnimationsCustom::m_IsPlayOneByOne)
        .Field("m_isPlayOnTimer", &AnimationsCustom::m_isPlayOnTimer)
        .Field("m_isPlayOnTap", &AnimationsCustom::m_isPlayOnTap)
        .Field("m_isToCheckVisibility", &AnimationsCustom::m_isToCheckVisibility)
        .Field("m_isDisableGOBeforeLaunch", &AnimationsCustom::m_isDisableGOBeforeLaunch)
        .Field("m_isAddColliderToAvoidInput", &AnimationsCustom::m_isAddColliderToAvoidInput)
        .Field("m_totalTimeInSeconds", &AnimationsCustom::m_totalTimeInSeconds)
        .Field("m_tweener", &AnimationsCustom::m_tweener)
        .Method("Reset", &AnimationsCustom::Reset)
        .Method("SetAnimationVisibility", &AnimationsCustom::SetAnimationVisibility)
        .Method("PlayAnimation", &AnimationsCustom::PlayAnimation)
        .Method("OnClicked", &AnimationsCustom::OnClicked)
        .Method("SetCurrentIndex", &AnimationsCustom::SetCurrentIndex);
}

void AnimationsCustom::Reset() {
    currentIndex = 0;
    m_timerClock = 0.0f;
    m_isClockOver = true;
    if (m_tweener) {
        for (auto& element : *m_tweener) {
            element.SetParent(this);
            element.SetAnimation();
        }
        m_isInitialValuesStored = true;
    }
    AddBlocker();
}

void AnimationsCustom::SetAnimationVisibility() {
    if (!m_tweener) return;
    for (auto& element : *m_tweener) {
        element.SetAnimPlayOnVisibilityCheck(m_isToCheckVisibility);
        element.SetLaunchVisibility();
    }
}

void AnimationsCustom::PlayAnimation() {
    // The timer flag wins over the tap flag, and that over one by one; with none set, every
    // element that has a call fires now.
    if (m_isPlayOnTimer) {
        m_timerClock = 0.0f;
        m_isClockOver = false;
    } else if (m_isPlayOnTap) {
        PlayInTurn();
    } else if (m_IsPlayOneByOne) {
        // A step past the last element ends the sequence rather than firing every element again.
        if (currentIndex < Count())
            PlayInTurn();
        else
            End();
    } else if (m_tweener) {
        for (auto& element : *m_tweener)
            if (element.HasEvent()) element.FireEvent();
    }
}

void AnimationsCustom::OnClicked(engine::GameObject*) {
    if (!m_isPlayOnTap) return;
    // The index moves first: after a Reset, PlayAnimation shows element 0 and the first tap shows
    // element 1.
    ++currentIndex;
    PlayInTurn();
}

void AnimationsCustom::PlayInTurn() {
    if (currentIndex < 0 || currentIndex >= Count()) {
        End();
        return;
    }
    auto& element = (*m_tweener)[static_cast<std::size_t>(currentIndex)];
    if (element.HasEvent()) {
        element.FireEvent();
        return;
    }
    // In tap mode an element without a call uses up its tap, and the next tap moves on.
    if (m_isPlayOnTap) return;
    ++currentIndex;  // one by one: an element without a call is skipped
    PlayAnimation();
}

void AnimationsCustom::Update() {
    if (m_isClockOver) return;
    // The total is tested before the step is added. With a total of 3.0, a clock at 2.99 can still
    // reach 3.01 and fire elements due by then; End follows on the next frame.
    if (m_timerClock < m_totalTimeInSeconds) {
        const float dt = engine::Time::unscaledDeltaTime();
        if (dt >= 5.0f) return;  // a frame after a pause does not jump the sequence
        m_timerClock += dt;
        if (m_tweener)
            for (auto& element : *m_tweener) element.CheckAndFireEvent(m_timerClock);
        return;
    }
    End();
}

void AnimationsCustom::End() {
    // Stopped before the callback, so a callback that plays again leaves the clock running.
    m_isClockOver = true;
    RemoveBlocker();
    if (m_callBackOnDone) m_callBackOnDone();
}

void AnimationsCustom::AddBlocker() {
    // A blocker already in place is kept, so repeated Resets add just one.
    if (!m_isAddColliderToAvoidInput || m_blocker) return;
    m_blocker = gameObject()->AddComponent<engine::BoxCollider>();
    m_blocker->SetSize({4.0f * static_cast<float>(engine::Screen::width()),
                        4.0f * static_cast<float>(engine::Screen::height()), 0.0f});
}

void AnimationsCustom::RemoveBlocker() {
    if (!m_blocker) return;
    // Disabled first, so blocking does not depend on when Destroy takes effect.
    m_blocker->SetEnabled(false);
    engine::Object::Destroy(m_blocker.get());
    m_blocker = nullptr;
}

void AnimationsCustom::OnDestroy() {
    m_callBackOnDone = nullptr;
}
