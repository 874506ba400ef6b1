#pragma once
#include "engine/Engine.h"

namespace engine {
class Image;
}
class F_Animator;
class HealthScript;

/// Slides a masked health bar along a set direction by the fraction of health lost, and flashes the bar
/// and its symbol while health is low.
class PlayerHealthBarScript : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_PlayerHovrenHealth;
    engine::Ref<engine::Image> m_Sprite;
    engine::Vector3 m_DefaultScale;
    engine::Ref<F_Animator> colorAnimator;
    engine::Ref<engine::Image> m_HealthSymbol;
    engine::Ref<F_Animator> colorAnimatorHealthSymbol;
    /// The mask of the bar, which slides.
    engine::Ref<engine::Transform> m_HealthBar;
    /// Its third component is the slide direction, in radians.
    engine::Vector3 m_MaskMoveDir;
    /// The slide at zero health.
    float distanceMax = 0.0f;
    float prevHealthPct = 0.0f;
    engine::Vector3 m_MoveDir;

    void Start() override;
    void Update() override;
};
