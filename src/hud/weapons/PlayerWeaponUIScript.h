#pragma once
#include <string>
#include <vector>

#include "core/shared/MissionState.h"
#include "engine/Engine.h"

class F_Animator;
class WeaponScript;
class HovrenWeaponScript;
class PlayerHovrenControllerScript;

/// A weapon's aiming reticle: created from a template chosen by aircraft class, shown while its weapon is
/// current, its accuracy ring widened by the weapon's spread, lock-on and lock-off animations played.
class PlayerWeaponUIScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_lowAltReticle;
    engine::Ref<engine::Transform> m_highAltReticle;
    engine::Ref<engine::Transform> m_guidedRocketReticle;
    engine::Ref<engine::Transform> m_ReticleTemplate;
    engine::Ref<engine::GameObject> m_ReticleRef;
    std::vector<engine::Ref<F_Animator>> m_ReticleAnimators;
    bool m_ScaleForCurrentAccuracy = false;
    engine::Ref<engine::Transform> m_AccuracySprite;
    std::vector<engine::Ref<engine::Transform>> m_AccuracyChildren;
    float m_MinScale = 0.33f;
    bool m_FindTargetToTrack = false;
    engine::Ref<WeaponScript> m_Weapon;
    engine::Ref<HovrenWeaponScript> m_HovrenWeapon;
    engine::Ref<engine::GameObject> m_UICamera;
    engine::Ref<engine::GameObject> m_WeaponStateRef;
    engine::Ref<engine::GameObject> m_WeaponStateAmmoRef;
    bool m_ListeningForEvents = false;
    /// Reticle animations waiting to play, each at most once.
    std::vector<std::string> queuedAnimations;
    bool targetted = false;
    bool animating = false;
    /// Seconds spent firing; drives the ring's pulse.
    float bumps = 0.0f;
    engine::Ref<PlayerHovrenControllerScript> m_playerhovrenController;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlayerSwitchWeapon(engine::GameObject* weapon);
    void ChangeReticleForGuidedwarhead();
    void InstantiateReticle();
    void ChangeReticleByVehicleClass();
    engine::Routine PlayReticleAnimation(std::string animName, bool force);
    void OnMissionEnd(MissionState endState);
    void RemoveInputEventListeners();
};
