/*
 * Turns targeting messages into start and stop orders for the unit's weapon. OnTargetAcquired
 * stores the target and opens fire; the weapon's ready and reloaded events issue the order again
 * for as long as a target is stored. Losing the target, being disabled and dying all go through
 * OnTargetLost. Unit type changes the behaviour: snipers also get messages to enter and leave
 * sniper mode, and commandos hold fire on targets marked for laser designation.
 */
#include "combat/units/AIWeaponControllerScript.h"

#include "combat/weapons/WeaponScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"

using engine::GameObject;
using UnitType = TypeInfoScript::UnitType;

void AIWeaponControllerScript::Awake() {
    // A weapon left on layer 0 takes over the unit's layer, and the flag records that this was
    // done here.
    if (m_WeaponRef && m_WeaponRef->layer() == 0) {
        m_WeaponRef->SetLayer(gameObject()->layer());
        m_HasDefaultLayer = true;
    }
    if (m_WeaponRef) m_Weapon = m_WeaponRef->GetComponent<WeaponScript>();
    if (m_Weapon) {
        m_Weapon->WeaponReadyEventList.Subscribe(this, &AIWeaponControllerScript::OnWeaponReady);
        m_Weapon->WeaponReloadedEventList.Subscribe(this, &AIWeaponControllerScript::OnWeaponReloaded);
    }
}

// Messages are matched by name and need no receiver, so a string spelled differently from its
// handler would fail silently.
void AIWeaponControllerScript::Start() {
    mTypeInfoRef = GetComponent<TypeInfoScript>();
    // The HUD's unit marker lives in another subsystem; sniper mode reaches it by name.
    if (mTypeInfoRef && mTypeInfoRef->m_UnitType == UnitType::SoldierSniper)
        gameObject()->SendMessage("OnEXitSniperFunctionality", {},
                                  engine::SendMessageOptions::DontRequireReceiver);
}

void AIWeaponControllerScript::OnEnable() {
    // Looked up afresh because mTypeInfoRef stays empty until Start or the first target.
    auto* typeInfo = GetComponent<TypeInfoScript>();
    auto* global = GlobalManager::Get();
    if (typeInfo && m_Weapon && global)
        global->SetDamageValueForUnitType(typeInfo->m_unitName, gameObject()->layer(),
                                          m_Weapon->m_baseDamage);
}

void AIWeaponControllerScript::OnDisable() {
    OnTargetLost();
}

void AIWeaponControllerScript::OnDestroy() {
    if (m_Weapon) {
        m_Weapon->WeaponReadyEventList.Unsubscribe(this, &AIWeaponControllerScript::OnWeaponReady);
        m_Weapon->WeaponReloadedEventList.Unsubscribe(this, &AIWeaponControllerScript::OnWeaponReloaded);
    }
}

bool AIWeaponControllerScript::IsCommando() const {
    return mTypeInfoRef && mTypeInfoRef->m_UnitType == UnitType::SoldierCommondo;
}

// The one place that opens fire, shared by new targets and both weapon events. A commando keeps a
// designated target stored but does not shoot at it; other unit types fire at the same target.
void AIWeaponControllerScript::StartFiringUnlessDesignating() {
    if (!m_Weapon || !m_WeaponTarget) return;
    if (IsCommando()) {
        auto* targetType = m_WeaponTarget->gameObject()->GetComponent<TypeInfoScript>();
        if (targetType && targetType->m_LaserDesignateTarget) return;
    }
    m_Weapon->OnStartFiringTarget(m_WeaponTarget->gameObject());
}

void AIWeaponControllerScript::OnTargetAcquired(engine::Object* target) {
    // A switch of targets can come without "OnTargetLost", so firing at the former one is stopped
    // first. If the object is not a Transform, the cast gives null and the weapon stays stopped.
    StopAIFiring();
    m_WeaponTarget = dynamic_cast<engine::Transform*>(target);
    if (!m_Weapon || !m_WeaponTarget) return;
    if (!mTypeInfoRef) mTypeInfoRef = GetComponent<TypeInfoScript>();
    if (mTypeInfoRef && mTypeInfoRef->m_UnitType == UnitType::SoldierSniper)
        gameObject()->SendMessage("OnEnterSniperFunctionality", {},
                                  engine::SendMessageOptions::DontRequireReceiver);
    StartFiringUnlessDesignating();
}

void AIWeaponControllerScript::OnWeaponReady(GameObject* /*weapon*/) {
    StopAIFiring();
    StartFiringUnlessDesignating();
}

void AIWeaponControllerScript::OnWeaponReloaded(GameObject* /*weapon*/) {
    StopAIFiring();
    StartFiringUnlessDesignating();
}

void AIWeaponControllerScript::OnTargetLost() {
    // The target is emptied before the stop order, so a ready or reloaded event that follows finds
    // none and cannot restart the firing.
    m_WeaponTarget = {};
    StopAIFiring();
}

void AIWeaponControllerScript::OnDeathLoseTarget() {
    if (m_Weapon) m_Weapon->OnDeathLoseTarget();
}

void AIWeaponControllerScript::StopAIFiring() {
    if (m_Weapon) m_Weapon->SendMessage("OnStopFiring", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void AIWeaponControllerScript::OnDead() {
    OnTargetLost();
}

void AIWeaponControllerScript::OnChangedLayer(int /*oldLayer*/) {
    if (m_WeaponRef && m_WeaponRef->layer() == 0 && !m_HasDefaultLayer)
        m_WeaponRef->SetLayer(gameObject()->layer());
}

ENGINE_COMPONENT(AIWeaponControllerScript) {
    type.Field("m_WeaponRef", &AIWeaponControllerScript::m_WeaponRef)
        .Method("OnTargetAcquired", &AIWeaponControllerScript::OnTargetAcquired)
        .Method("OnTargetLost", &AIWeaponControllerScript::OnTargetLost)
        .Method("OnDeathLoseTarget", &AIWeaponControllerScript::OnDeathLoseTarget)
        .Method("StopAIFiring", &AIWeaponControllerScript::StopAIFiring)
        .Method("OnDead", &AIWeaponControllerScript::OnDead)
        .Method("OnChangedLayer", &AIWeaponControllerScript::OnChangedLayer);
}
