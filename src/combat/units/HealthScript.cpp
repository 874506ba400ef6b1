/*
 * Carries a unit's hits from damage to death. Damage comes with a causing object or as a bare
 * amount; both ways pass AcceptsDamage, lower health, raise the instance events and, once health
 * is at or below zero, call Death, which hands over to DeathAftermath for the announcements and
 * the switching off. Each path that calls Death sets m_Dead first, so a listener that deals more
 * damage during the death cannot start a second one. The skip flag is shared by all instances,
 * while missionEnded belongs to each object.
 */
#include "combat/units/HealthScript.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/ExplosionScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "engine/physics/Rigidbody.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionVOManager.h"

using MM = MessageManagerScript;
using VOEvent = MissionVOManager::VOEvent;

bool HealthScript::OnLayer(const char* layerName) const {
    return gameObject()->layer() == engine::LayerMask::NameToLayer(layerName);
}

void HealthScript::OnEnable() {
    // Enabling refills health to the maximum. Outside PVP the global manager is then handed the
    // unit name, layer and m_Health, and what m_Health holds afterwards also becomes the maximum,
    // so the ratio in the damage events starts at 1.
    m_Health = m_HealthMax;
    auto* gm = SingletonManager<GlobalManager>::Get();
    if (!(gm && gm->m_IsPVP)) {
        auto* typeInfo = GetComponent<TypeInfoScript>();
        if (typeInfo && gm)
            gm->SetHealthValueForUnitType(typeInfo->m_unitName, gameObject()->layer(), m_Health);
    }
    m_Dead = false;
    m_HealthMax = m_Health;
    HealthInitEventList.Raise(m_Health);
}

void HealthScript::Start() {
    missionEnded = false;
    m_MissionOver = false;
    MM::MissionEndEventList.Subscribe(
        this, 0, [this](MissionManagerScript::MissionState s) { OnMissionEnd(static_cast<int>(s)); });
    // Voice announcements of arriving enemies stay off until this call sets the shared flag a
    // second later, unless another instance has already set it. The string must match the name
    // registered at the end of the file.
    Invoke("ClearSkip", 1.0f);
}

void HealthScript::OnDestroy() {
    MM::MissionEndEventList.Unsubscribe(this, 0);
}

void HealthScript::ClearSkip() {
    skip = true;
}

void HealthScript::OnMissionEnd(int) {
    missionEnded = true;
    skip = false;
    // Only the Hovren stops taking damage when the mission ends. Other units can still die, but
    // missionEnded keeps their death voice line silent.
    if (gameObject()->CompareTag("Hovren")) m_MissionOver = true;
}

bool HealthScript::AcceptsDamage() {
    if (m_Dead || m_MissionOver) return false;
#ifndef NDEBUG
    if (invincible && gameObject()->CompareTag("Hovren")) return false;
#endif
    // In god mode listeners still get the event, with the health ratio unchanged, but the caller
    // is told to drop the damage.
    if (m_GodMode) {
        DamageTakenEventList.Raise(m_Health / m_HealthMax);
        return false;
    }
    return true;
}

// A null causer, or one without a DamageCauseScript, does no damage here, yet the body is still
// woken and the death test still runs, so health already at zero leads to death.
void HealthScript::OnTakeDamage(engine::GameObject* causer) {
    if (!AcceptsDamage()) return;
    auto* cause = causer ? causer->GetComponent<DamageCauseScript>() : nullptr;
    auto* instigator = causer ? causer->GetComponent<InstigatorScript>() : nullptr;
    if (cause) {
        if (OnLayer("TeamAlly")) {
            MM::IncStatEvent("AlliesHitCount", 1.0f);
            auto* origin = instigator ? instigator->GetInstigator() : nullptr;
            auto* audio = AudioController::Instance();
            if (audio && origin && origin->name().find("PlayerHovren_Prefab") != std::string::npos)
                StartCoroutine(audio->NotifyVOEventRoutine(VOEvent::AllyKilledByPlayer));
        }
        const float healthBefore = m_Health;
        const float baseAmount = cause->m_DamageAmount;
        // The weakness is cast by number to the enum of DamageCauseScript, so both enums must keep
        // the same values in the same order.
        const float bonus = cause->GetBonusDamage(BonusDamageTypeName(bonusDamageWeakness));
        float healthDamage = baseAmount;
        float armourDamage = 0.0f;
        // The armour maximum, not the current armour, decides the branch. Armour worn down to
        // exactly 0 therefore still takes the next hit and passes the excess on to health.
        if (m_HealthReactiveArmorMax <= 0.0f) {
            cause->ApplyDamage(m_Health, gameObject(), bonus);
        } else if (gameObject()->CompareTag("Vehicle")) {
            // Reactive armour on a vehicle stops missiles outright and lets everything else through to
            // health.
            if (causer->CompareTag("Missile")) {
                healthDamage = 0.0f;
            } else {
                cause->ApplyDamage(m_Health, gameObject(), bonus);
            }
        } else {
            cause->ApplyDamage(m_HealthReactiveArmor, gameObject(), bonus);
            // Armour below zero is the part of the hit it could not absorb. If a hit of 50 takes
            // armour from 30 to -20, health loses 20 and the event reports 20 for health and 30
            // for armour. Clearing the maximum sends later hits straight to health.
            if (m_HealthReactiveArmor < 0.0f) {
                const float overflow = -m_HealthReactiveArmor;
                m_Health -= overflow;
                m_HealthReactiveArmor = 0.0f;
                m_HealthReactiveArmorMax = 0.0f;
                healthDamage = overflow;
                armourDamage = baseAmount - overflow;
            } else {
                healthDamage = 0.0f;
                armourDamage = baseAmount;
            }
        }
        DamageCausedByEventList.Raise(causer);
        DamageTakenEventList.Raise(m_Health / m_HealthMax);
        ActualDamageTakenEventList.Raise(healthDamage, armourDamage);
        if (OnLayer("TeamAlly") || OnLayer("TeamEnemy"))
            CountDamageStatistics(causer, healthBefore, baseAmount);
    }
    WakeBody();
    // m_Dead is tested again because listeners of the events raised above may already have brought
    // about the death.
    if (!m_Dead && m_Health <= 0.0f) {
        m_Dead = true;
        // With an instigator the weapon counts as the killer, not the projectile or blast that
        // carried the damage. DeathAftermath later searches this object's name for the player's
        // weapon.
        engine::GameObject* killer = instigator ? instigator->GetWeapon() : causer;
        Death(killer, false);
        auto* unit = instigator ? instigator->GetInstigator() : nullptr;
        if (unit && unit->layer() == engine::LayerMask::NameToLayer("TeamAlly"))
            MM::IncStatEvent("EnemiesKilledByAllies", 1.0f);
    }
}

void HealthScript::CountDamageStatistics(engine::GameObject* causer, float healthBefore, float baseAmount) {
    // Overkill is not credited: a hit of 50 on a unit with 30 health left counts as 30. The bonus
    // is not part of the figure either.
    const float credited = std::min(healthBefore, baseAmount);
    MM::IncStatEvent("DamageWithAny", credited);
    auto* instigator = causer->GetComponent<InstigatorScript>();
    auto* weapon = instigator ? instigator->GetWeapon() : nullptr;
    auto* weaponType = weapon ? weapon->GetComponent<TypeInfoScript>() : nullptr;
    if (!weaponType) return;
    const std::string group = WeaponScript::WeaponGroupName(weaponType->m_WeaponGroup);
    MM::IncStatEvent("DamageWith" + group, credited);
    auto* explosion = causer->GetComponent<ExplosionScript>();
    auto* cause = causer->GetComponent<DamageCauseScript>();
    // Tracked explosions and splash damage add to the damage totals but stop here, so they change
    // neither the hit counts nor the hit rate.
    if ((explosion && explosion->HitTracked()) ||
        cause->m_DamageType == DamageCauseScript::DamageType::DT_ExplosiveSplash)
        return;
    MM::IncStatEvent("HitsWithAny", 1.0f);
    MM::IncStatEvent("HitsWith" + group, 1.0f);
    MM::SetStatEvent("HitRateWith" + group,
                     WeaponScript::HitRate(StatManagerScript::GetStat("HitsWith" + group),
                                           StatManagerScript::GetStat("Fired" + group)));
}

// Ignores reactive armour and keeps no statistics. With no causer to name, Death gets null and
// DeathAftermath puts the unit itself in as killer.
void HealthScript::OnTakeDamageAmount(float amount) {
    if (!AcceptsDamage()) return;
    m_Health -= amount;
    DamageTakenEventList.Raise(m_Health / m_HealthMax);
    WakeBody();
    if (!m_Dead && m_Health <= 0.0f) {
        m_Dead = true;
        Death(nullptr, false);
    }
}

// Does not ask AcceptsDamage, so god mode and the end of the mission do not prevent it.
void HealthScript::OnSuicide() {
    m_Health = 0.0f;
    if (!m_Dead) {
        m_Dead = true;
        Death(gameObject(), true);
    }
}

void HealthScript::OnSetActive(bool active) {
    if (!active) {
        MM::SceneObjectDeactivatedEvent(gameObject());
        return;
    }
    MM::SceneObjectActivatedEvent(gameObject());
    auto* audio = AudioController::Instance();
    if (audio && OnLayer("TeamEnemy") && skip)
        StartCoroutine(audio->NotifyEnemyInboundVOEventRoutine(gameObject()->name()));
}

void HealthScript::Death(engine::GameObject* killer, bool suicide) {
    // For the Hovren the killer is kept so that ContinueDeath can pass it to DeathAftermath later.
    if (MissionManagerScript::IsHovren(gameObject())) {
        MM::ToggleHovrenDeathEvent();
        continueDeathKilledBy = killer;
    }
    DeathAftermath(killer, suicide);
}

void HealthScript::DeathAftermath(engine::GameObject* killer, bool suicide) {
    if (!killer) killer = gameObject();
    // Handlers of the events below may destroy the killer, so it is held through a Ref and tested
    // again before its name or tag is read.
    engine::Ref<engine::GameObject> killerRef = killer;
    if (!suicide) MM::SceneObjectDiedEvent(gameObject(), killer);
    DiedEventList.Raise(killerRef.get(), suicide);
    auto* audio = AudioController::Instance();
    if (audio && OnLayer("TeamEnemy") && !suicide && killerRef &&
        killerRef->name().find("PlayerWeapon") != std::string::npos && gameObject()->activeInHierarchy() &&
        !missionEnded)
        StartCoroutine(audio->NotifyVOEventRoutine(VOEvent::Enemy_Death));
    // The died events have gone out by now; the flag only prevents the messages, the switching off
    // and the deactivation notice.
    if (m_KeepActiveOnDead) return;
    if (!m_IsBuilding) {
        // Sent while the object is still active, before the next line switches it off. Buildings
        // stay active and only lose their reticle.
        gameObject()->SendMessage("OnDeathLoseTarget");
        gameObject()->SetActive(false);
    } else {
        gameObject()->SendMessage("DisableBuildingReticle");
    }
    // A suicide or a kill by an AITrigger object sends no deactivation notice to the hub.
    if (!suicide && !(killerRef && killerRef->CompareTag("AITrigger"))) OnSetActive(false);
}

void HealthScript::WakeBody() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->WakeUp();
}

void HealthScript::SetHealthMax(float value) {
    m_Health = value;
    m_HealthMax = value;
}

void HealthScript::SetReactiveArmor(float value) {
    m_HealthReactiveArmor = value;
    m_HealthReactiveArmorMax = value;
}

// Raises or lowers the ceiling only: 80 of 100 adjusted by 50 becomes 80 of 150. SetHealthMax, by
// contrast, also refills health.
void HealthScript::AdjustHealthMax(float amount) {
    m_HealthMax += amount;
}

// For code that changes m_Health directly. It returns true only on the call that starts the death,
// and false for a unit that is alive or already dead.
bool HealthScript::CheckForDeath(engine::GameObject* killer, bool suicide) {
    if (m_Dead || m_Health > 0.0f) return false;
    m_Dead = true;
    Death(killer, suicide);
    return true;
}

// Sends the same toggle that Death sent, lifts the pause and refills health. Reactive armour is
// left as it was.
void HealthScript::Revive() {
    MM::ToggleHovrenDeathEvent();
    MM::UnPauseGameEventList.Raise();
    m_Dead = false;
    m_Health = m_HealthMax;
}

void HealthScript::ContinueDeath() {
    MM::UnPauseGameEventList.Raise();
    DeathAftermath(continueDeathKilledBy.get(), false);
}

bool HealthScript::IsHovrenNotInTutorial() const {
    return MissionManagerScript::IsHovren(gameObject());
}

std::string HealthScript::BonusDamageTypeName(BonusDamageType type) {
    return DamageCauseScript::BonusDamageTypeName(static_cast<DamageCauseScript::BonusDamageType>(type));
}

ENGINE_COMPONENT(HealthScript) {
    type.Field("bonusDamageWeakness", &HealthScript::bonusDamageWeakness)
        .Field("m_Health", &HealthScript::m_Health)
        .Field("m_HealthMax", &HealthScript::m_HealthMax)
        .Field("m_HealthReactiveArmor", &HealthScript::m_HealthReactiveArmor)
        .Field("m_HealthReactiveArmorMax", &HealthScript::m_HealthReactiveArmorMax)
        .Field("m_KeepActiveOnDead", &HealthScript::m_KeepActiveOnDead)
        .Field("m_IsBuilding", &HealthScript::m_IsBuilding)
        .Field("m_GodMode", &HealthScript::m_GodMode)
        .Method("OnTakeDamage", &HealthScript::OnTakeDamage)
        .Method("OnTakeDamageAmount", &HealthScript::OnTakeDamageAmount)
        .Method("OnSuicide", &HealthScript::OnSuicide)
        .Method("OnSetActive", &HealthScript::OnSetActive)
        .Method("SetHealthMax", &HealthScript::SetHealthMax)
        .Method("SetReactiveArmor", &HealthScript::SetReactiveArmor)
        .Method("AdjustHealthMax", &HealthScript::AdjustHealthMax)
        .Method("Revive", &HealthScript::Revive)
        .Method("ContinueDeath", &HealthScript::ContinueDeath)
        .Method("ClearSkip", &HealthScript::ClearSkip);
}
