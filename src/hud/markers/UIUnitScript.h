#pragma once
#include <vector>

#include "core/shared/MissionState.h"
#include "engine/Engine.h"

namespace engine {
class Camera;
class Collider;
class RectTransform;
}  // namespace engine
class HealthScript;
class LockedByWeaponScript;
class TrackedByProjScript;
class UIUnitIdentScript;

/// A unit's HUD marker binding: creates the unit's screen marker, projects the unit onto the HUD after
/// every frame, tests the line of sight twice a second and passes lock, damage, hacker, laser and ECM-zone
/// state to the marker.
class UIUnitScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_IdentMarkerTemplate;
    /// The unit's screen marker; stealth units hide and show its object.
    engine::Ref<engine::Transform> m_IdentMarkerRef;
    engine::Ref<UIUnitIdentScript> m_IdentMarker;
    /// Optional; moved to the unit's screen point.
    engine::Ref<engine::Transform> m_HealthBarRef;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::Transform> m_MainCameraTransform;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<LockedByWeaponScript> m_LockedByWeapon;
    engine::Ref<TrackedByProjScript> m_TrackedByProj;
    int m_LOSMask = 0;
    bool m_OnScreen = false;
    bool m_Visible = true;
    /// The unit itself emits an ECM zone.
    bool m_ECMZoneEmitter = false;
    bool m_IsLockedOn = false;
    /// The ECM emitters whose zones the unit is in.
    std::vector<engine::Ref<engine::GameObject>> ECMEmitters;
    engine::Ref<HealthScript> m_Health;
    engine::Ref<engine::RectTransform> CanvasRect;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void Init();
    void InitTeam();
    void UpdatePosition();
    void CheckVisible();
    void CheckECMZoneEmitterDestruction();
    /// The unit's marker stops tracking it: marked invisible, visibility check cancelled, marker hidden.
    void DisableBuildingReticle();
    void OnDamageTaken(float healthPct);
    void OnChangedLayer(int oldLayer);
    void HackerAction(bool active);
    void LaserDesignated(engine::Transform* target);
    void OnMissionEnd(MissionState state);
    void SetReinforcementUnit();
    void SetSabotageUnit();
    void OnEnterSniperFunctionality();
    void OnExitSniperFunctionality();

    /// The rectangle of the object tagged "Canvas", or nullptr.
    static engine::RectTransform* FindCanvasRect();
    /// Shows the marker off screen with the chevron towards canvas point (x, y) of a W x H canvas; returns
    /// the point clamped to the edge.
    static engine::Vector2 PlaceOffScreen(UIUnitIdentScript& marker, engine::GameObject* unit, float x,
                                          float y, float W, float H);
    /// Sets a marker's position in canvas coordinates.
    static void SetCanvasPosition(engine::Transform* marker, engine::Vector2 point);

private:
    bool Locked() const;
};
