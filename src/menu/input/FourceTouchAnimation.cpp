/*
 * Animates a fill image from pressure fractions: StartAnimation picks charging or draining, and
 * Update advances the timer that Animate turns into a fill. m_isAnimating stays true from the
 * first press until the drain ends, so a new press cannot interrupt the cool-down. The static
 * m_canForceTouch is false during the drain and true again once StopAnimation runs.
 */
#include "menu/input/FourceTouchAnimation.h"

ENGINE_COMPONENT(FourceTouchAnimation) {
    type.Field("m_forceTouchHandler", &FourceTouchAnimation::m_forceTouchHandler);
    type.Field("m_imageToAnimate", &FourceTouchAnimation::m_imageToAnimate);
    type.Field("m_touchTime", &FourceTouchAnimation::m_touchTime);
    type.Field("m_coolDownTime", &FourceTouchAnimation::m_coolDownTime);
    type.Method("StartAnimation", &FourceTouchAnimation::StartAnimation);
}

void FourceTouchAnimation::Start() {
    SetEnabled(true);
    if (!m_imageToAnimate) m_imageToAnimate = GetComponent<engine::Image>();
}

void FourceTouchAnimation::Update() {
    // The idle timer of 1000 exceeds the usual durations, so this line also keeps an idle fill
    // from being animated.
    if (m_timer >= m_maxTime) return;
    Animate();
    m_timer += engine::Time::deltaTime();
}

void FourceTouchAnimation::StartAnimation(float pressurePercentage) {
    if (pressurePercentage != 0.0f)
        PlayForwardAnimation();
    else
        ReverseAnimation();
}

void FourceTouchAnimation::PlayForwardAnimation() {
    if (m_isAnimating) return;
    m_isAnimating = true;
    m_timer = 0.0f;
    m_maxTime = m_touchTime;
    m_startingFillAmount = Fill();
    m_direction = 1;
}

void FourceTouchAnimation::ReverseAnimation() {
    if (!m_isAnimating) return;
    ForceTouchHandler::m_canForceTouch = false;
    m_startingFillAmount = Fill();
    m_direction = -1;
    m_timer = 0.0f;
    // The duration shrinks with the fill, which keeps the drain speed constant: with a cool-down
    // of 10 seconds, a fill of 0.6 drains in 6. A second release during the drain therefore
    // continues at the same speed.
    m_maxTime = m_coolDownTime * Fill();
}

void FourceTouchAnimation::StopAnimation() {
    if (m_imageToAnimate) m_imageToAnimate->SetFillAmount(0.0f);
    m_startingFillAmount = 0.0f;
    ForceTouchHandler::m_canForceTouch = true;
    m_timer = 1000.0f;
    m_isAnimating = false;
}

void FourceTouchAnimation::Animate() {
    if (!m_imageToAnimate) return;
    const bool charging = m_direction == 1;
    const float fill = engine::Mathf::Lerp(m_startingFillAmount, charging ? 1.0f : 0.0f, m_timer / m_maxTime);
    m_imageToAnimate->SetFillAmount(fill);
    // The drain ends just above empty, because the timer may pass m_maxTime before a frame lands
    // on exactly 0. The 0.99 limit below does the same for a full charge.
    if (!charging && fill < 0.05f) {
        StopAnimation();
    } else if (charging && fill > 0.99f) {
        m_imageToAnimate->SetFillAmount(1.0f);
        // The charge is spent: release the press as the button's release would.
        if (m_forceTouchHandler) m_forceTouchHandler->OnButtonUp();
    }
}
