#pragma once
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "menu/input/ForceTouchHandler.h"

/// A radial fill that charges while a hard press is held and drains during the cool-down.
class FourceTouchAnimation : public engine::Behaviour {
public:
    engine::Ref<ForceTouchHandler> m_forceTouchHandler;
    engine::Ref<engine::Image> m_imageToAnimate;
    /// Seconds to fill from 0 to 1.
    float m_touchTime = 3.0f;
    /// Seconds to drain a full fill.
    float m_coolDownTime = 10.0f;
    float m_startingFillAmount = 0.0f;
    /// 1 charging, -1 draining.
    int m_direction = 1;
    bool m_isAnimating = false;
    /// 1000 while idle.
    float m_timer = 1000.0f;
    float m_maxTime = 0.0f;

    void Start() override;
    void Update() override;
    /// A percentage listener: non-zero charges, zero drains.
    void StartAnimation(float pressurePercentage);
    void PlayForwardAnimation();
    void ReverseAnimation();
    void StopAnimation();
    void Animate();

private:
    float Fill() const { return m_imageToAnimate ? m_imageToAnimate->fillAmount() : 0.0f; }
};
