/*
 * Swings a launcher's joint between a lowered and a raised pose in step with its weapon. The
 * prefire and reload events only switch the desired pose; Update does the turning.
 */
#include "combat/units/AIScudAimControllerScript.h"

#include "audio/GameSoundScript.h"
#include "combat/weapons/WeaponScript.h"

void AIScudAimControllerScript::Awake() {
    // Without a weapon no events arrive, so the joint keeps to the lowered pose chosen in
    // OnEnable.
    if (!m_Weapon) return;
    m_Weapon->WeaponPrefireEventList.Subscribe(this, &AIScudAimControllerScript::OnPrefire);
    m_Weapon->WeaponStartReloadEventList.Subscribe(this, &AIScudAimControllerScript::OnStartReload);
}

void AIScudAimControllerScript::OnDestroy() {
    if (!m_Weapon) return;
    m_Weapon->WeaponPrefireEventList.Unsubscribe(this, &AIScudAimControllerScript::OnPrefire);
    m_Weapon->WeaponStartReloadEventList.Unsubscribe(this, &AIScudAimControllerScript::OnStartReload);
}

void AIScudAimControllerScript::OnEnable() {
    m_DesiredWeaponJointRef = m_WeaponJointLoweredRef;
    // Snaps instead of easing, so an enabled launcher does not begin half raised.
    if (m_WeaponJointRef && m_DesiredWeaponJointRef)
        m_WeaponJointRef->SetRotation(m_DesiredWeaponJointRef->rotation());
}

void AIScudAimControllerScript::OnPrefire(engine::GameObject* /*weapon*/) {
    if (raiseSound) raiseSound->PlaySound();
    m_DesiredWeaponJointRef = m_WeaponJointRaisedRef;
}

void AIScudAimControllerScript::OnStartReload(engine::GameObject* /*weapon*/) {
    m_DesiredWeaponJointRef = m_WeaponJointLoweredRef;
}

void AIScudAimControllerScript::Update() {
    if (!m_WeaponJointRef || !m_DesiredWeaponJointRef) return;
    // Each frame covers a share of the remaining turn equal to the frame time, 2 percent at 0.02
    // seconds, so the joint slows down as it nears the pose. The pose's rotation is read afresh
    // each time, so the joint follows when the launcher itself turns.
    m_WeaponJointRef->SetRotation(engine::Quaternion::Slerp(
        m_WeaponJointRef->rotation(), m_DesiredWeaponJointRef->rotation(), engine::Time::deltaTime()));
}

ENGINE_COMPONENT(AIScudAimControllerScript) {
    type.Field("m_Weapon", &AIScudAimControllerScript::m_Weapon)
        .Field("m_WeaponJointRef", &AIScudAimControllerScript::m_WeaponJointRef)
        .Field("m_WeaponJointRaisedRef", &AIScudAimControllerScript::m_WeaponJointRaisedRef)
        .Field("m_WeaponJointLoweredRef", &AIScudAimControllerScript::m_WeaponJointLoweredRef)
        .Field("raiseSound", &AIScudAimControllerScript::raiseSound);
}
