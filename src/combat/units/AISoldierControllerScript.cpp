/*
 * Chooses the animation clip a soldier plays and sends its name to the animation object. Target
 * and weapon events enter the combat state with a fitting clip; outside that state Update picks
 * running or idle by speed. All clip changes go through PlayAnim.
 */
#include "combat/units/AISoldierControllerScript.h"

#include "combat/units/MockRigidBodyScript.h"

void AISoldierControllerScript::Awake() {
    m_MockRigidBody = GetComponent<MockRigidBodyScript>();
}

void AISoldierControllerScript::OnEnable() {
    m_InCombatState = false;
    PlayAnim(m_IdleClip);
}

void AISoldierControllerScript::PlayAnim(const std::string& clip) {
    // Update calls this on each frame outside combat, so without the test the cross-fade would be
    // requested over and over.
    if (clip == m_CurrentAnimClip) return;
    m_CurrentAnimClip = clip;
    // The animation player sits on its own object and is reached by name.
    if (m_AnimationRef)
        m_AnimationRef->SendMessage("CrossFade", clip, engine::SendMessageOptions::DontRequireReceiver);
}

void AISoldierControllerScript::OnTargetAcquired(engine::Object* /*target*/) {
    m_InCombatState = true;
    PlayAnim(m_CombatIdleClip);
}

void AISoldierControllerScript::OnTargetLost() {
    // Outside combat the clip belongs to Update, so a late call must not switch a running soldier
    // to idle.
    if (!m_InCombatState) return;
    m_InCombatState = false;
    PlayAnim(m_IdleClip);
}

void AISoldierControllerScript::OnWeaponPrefire() {
    // Firing sets the combat state even without a target; otherwise Update would replace the
    // firing clip on its next run.
    m_InCombatState = true;
    PlayAnim(m_FireWeaponClip);
}

void AISoldierControllerScript::Update() {
    if (m_InCombatState) return;
    // Without a mock body the speed counts as zero, so the soldier stays idle.
    const float speed = m_MockRigidBody ? m_MockRigidBody->GetVelocityMag() : 0.0f;
    PlayAnim(speed > 0.002f ? m_RunClip : m_IdleClip);
}

ENGINE_COMPONENT(AISoldierControllerScript) {
    type.Field("m_AnimationRef", &AISoldierControllerScript::m_AnimationRef)
        .Field("m_CombatIdleClip", &AISoldierControllerScript::m_CombatIdleClip)
        .Field("m_FireWeaponClip", &AISoldierControllerScript::m_FireWeaponClip)
        .Field("m_IdleClip", &AISoldierControllerScript::m_IdleClip)
        .Field("m_RunClip", &AISoldierControllerScript::m_RunClip)
        .Method("OnTargetAcquired", &AISoldierControllerScript::OnTargetAcquired)
        .Method("OnTargetLost", &AISoldierControllerScript::OnTargetLost)
        .Method("OnWeaponPrefire", &AISoldierControllerScript::OnWeaponPrefire);
}
