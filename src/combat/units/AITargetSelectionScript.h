/*
 * Declares the settings and live state of unit targeting. The tag list, target mask, ranges and
 * delays steer the search, while the candidate list, m_Target with m_HasTarget and the cached
 * references are filled at run time. The scheduled methods, the event handlers and the laser code
 * share this state, so the target should change through SetTarget and ClearTarget, which also
 * inform the listeners.
 */
#pragma once
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "engine/math/Vector2.h"

namespace engine {
class LineRenderer;
}
class HealthScript;
class WeaponScript;
class PlayerHovrenControllerScript;
class DurevoVtealthFunctionality;

/// The targeting brain of an armed AI unit: on a schedule it keeps its target while in range and sight, or
/// picks the nearest valid candidate, and tells the unit's other components by "OnTargetAcquired" and
/// "OnTargetLost".
class AITargetSelectionScript : public engine::Behaviour {
public:
    float m_MinRange = 0.0f;
    float m_Range = 50.0f;
    bool m_RequireLOS = true;
    engine::Ref<engine::Transform> m_Laser;
    engine::Ref<engine::LineRenderer> m_LaserLineRenderer;
    engine::Vector2 m_AimAmplitude{0.0f, 0.0f};
    float m_InitialTargetUpdateDelay = 1.0f;
    bool m_ClearTargetAfterFire = false;
    float m_RegainTargetDelay = 5.0f;
    std::vector<std::string> m_TargetTagList;
    // m_TargetLayer without the unit's own layer; Awake and OnChangedLayer refresh it.
    int m_CurrentTargetLayer = 0;
    // A bit mask, not a layer number. Left at 0, it lets no candidate through.
    int m_TargetLayer = 0;
    float m_TargetFindDelay = 2.5f;
    std::vector<engine::Ref<engine::GameObject>> m_PotentialTargetList;
    // Stays true when m_Target becomes empty by itself, which is how UpdateTargeting notices a
    // vanished target.
    bool m_HasTarget = false;
    engine::Ref<engine::Transform> m_Target;
    int m_TraceMask = 0;
    engine::Ref<HealthScript> m_Health;
    engine::Ref<WeaponScript> m_Weapon;
    engine::Ref<engine::GameObject> m_HovrenRef;
    engine::Ref<engine::GameObject> m_AnchorRef;
    float Percentage_Hovren_Stealth_Effect = 100.0f;
    engine::Ref<DurevoVtealthFunctionality> m_durevoVtealthScriptRef;
    // The senses tried against a Hovren, in order; CanHovrenDetect adds Radar if there are none.
    std::vector<TypeInfoScript::DetectionType> m_DetectionList;
    engine::Ref<PlayerHovrenControllerScript> RefPlayerHovrenControllerScript;
    bool m_bIsLaserVisible = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void BuildPotentialTargets();
    void UpdateTargeting();
    void SetTarget(engine::Transform* target);
    void ClearTarget();
    bool WithinCameraConstraint();
    bool CanHovrenDetect(engine::Transform* target);
    void ShowLaserBeam();
    void HideLaserBeam();
    void OnChangedLayer(int oldLayer);

private:
    void StartSchedules();
    void OnDied(engine::GameObject* killer, bool suicide);
    void OnMissionEnd(MissionState endState);
    void OnWeaponFired(engine::GameObject* weapon);
    engine::Routine ClearAndDelayTarget();
    bool SeesDirectly(engine::Transform* target, float distance, int mask, bool nothingPasses) const;
};
