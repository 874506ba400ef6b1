#pragma once
#include <string>

#include "engine/Engine.h"

class MockRigidBodyScript;

/// Picks a soldier's animation (idle, run, combat idle, firing) from its combat state and measured speed.
class AISoldierControllerScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_AnimationRef;
    std::string m_CurrentAnimClip;
    std::string m_CombatIdleClip;
    std::string m_FireWeaponClip;
    std::string m_IdleClip;
    std::string m_RunClip;
    bool m_InCombatState = false;
    engine::Ref<MockRigidBodyScript> m_MockRigidBody;

    bool InCombatState() const { return m_InCombatState; }
    void SetInCombatState(bool value) { m_InCombatState = value; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTargetAcquired(engine::Object* target);
    void OnTargetLost();
    void OnWeaponPrefire();
    /// Cross-fades the animation player to the clip unless it is already playing.
    void PlayAnim(const std::string& clip);
};
