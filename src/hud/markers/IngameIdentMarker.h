#pragma once
#include "engine/Engine.h"

namespace engine {
class Renderer;
class RectTransform;
}  // namespace engine
class HealthScript;
class LockedByWeaponScript;
class TrackedByProjScript;
class UIUnitIdentScript;

/// On a child of a unit: ally or enemy sprite, a 3D health bar with a trailing background and a lock
/// sprite in the world; while the unit's renderer is not visible, a screen marker held at the screen edge.
class IngameIdentMarker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Sprite_Ally;
    engine::Ref<engine::GameObject> m_Sprite_Locked;
    engine::Ref<engine::GameObject> m_Sprite_Enemy;
    /// Its renderer's "_EmisColor" turns green for allies.
    engine::Ref<engine::GameObject> m_Sprite_HealthBar;
    engine::Ref<engine::GameObject> m_Sprite_HealthBarBG;
    float m_HealthBarPct = 1.0f;
    engine::Vector3 m_DefaultHealthBarScale = engine::Vector3::one();
    engine::Ref<engine::GameObject> m_IdentMarkerTemplate;
    engine::Ref<engine::GameObject> m_IdentMarkerRef;
    engine::Ref<UIUnitIdentScript> m_IdentMarker;
    engine::Ref<LockedByWeaponScript> m_LockedByWeapon;
    engine::Ref<TrackedByProjScript> m_TrackedByProj;
    engine::Ref<HealthScript> m_Health;
    float m_ScaleWaitTime = 0.0f;
    engine::Ref<engine::RectTransform> CanvasRect;
    /// Its visibility decides the screen-marker fallback.
    engine::Ref<engine::Renderer> m_renderer;
    bool m_UseOffScrIdent = false;
    bool m_IsLockedOn = false;
    bool m_IsVisible = true;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void UpdateOffscreenIdent();
    void OnDamageTaken(float healthPct);

private:
    engine::GameObject* Unit() const;
};
