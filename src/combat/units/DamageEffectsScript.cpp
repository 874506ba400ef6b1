#include "combat/units/DamageEffectsScript.h"

#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/particles/ParticleSystem.h"
#include "missions/TutorialManager.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Quaternion;

void DamageEffectsScript::Awake() {
    m_Health = GetComponent<HealthScript>();
    if (m_Health) {
        m_Health->DiedEventList.Subscribe(this, &DamageEffectsScript::OnDied);
        m_Health->DamageTakenEventList.Subscribe(this, &DamageEffectsScript::OnDamageTaken);
    }
    for (auto& effect : m_DamageEffectList) {
        if (!effect.m_ParticleSystemTemplate) continue;
        effect.m_ParticleSystemRef = engine::Instantiate(effect.m_ParticleSystemTemplate.get(),
                                                         transform()->position(), Quaternion::identity());
        if (effect.m_SocketRef && effect.m_ParticleSystemRef) {
            auto* t = effect.m_ParticleSystemRef->transform();
            t->SetParent(effect.m_SocketRef->transform(), false);
            t->SetLocalPosition(engine::Vector3::zero());
            t->SetLocalRotation(Quaternion::identity());
        }
    }
    for (const auto& t : m_DeathTemplateList) PoolManagerScript::PrefillObjectsIntoPool(t.get(), 1, true);
    for (const auto& d : m_DecalList) PoolManagerScript::PrefillObjectsIntoPool(d.m_DecalRef.get(), 1, true);
    if (m_IsTutorial)
        MessageManagerScript::TutorialProgressionEventList.Subscribe(
            this, &DamageEffectsScript::OnTutorialProgression);
}

void DamageEffectsScript::OnEnable() {
    // A reused unit starts undamaged.
    for (const auto& effect : m_DamageEffectList)
        if (effect.m_ParticleSystemRef)
            for (auto* ps : effect.m_ParticleSystemRef->GetComponentsInChildren<ParticleSystem>(true))
                ps->Stop(false);
}

void DamageEffectsScript::OnDestroy() {
    if (m_Health) {
        m_Health->DiedEventList.Unsubscribe(this, &DamageEffectsScript::OnDied);
        m_Health->DamageTakenEventList.Unsubscribe(this, &DamageEffectsScript::OnDamageTaken);
    }
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(
        this, &DamageEffectsScript::OnTutorialProgression);
}

void DamageEffectsScript::OnDamageTaken(float) {
    if (!m_Health) return;
    const float fraction = m_Health->m_HealthMax != 0.0f ? m_Health->m_Health / m_Health->m_HealthMax : 0.0f;
    for (const auto& effect : m_DamageEffectList) {
        if (effect.m_ActivateDamagePct < fraction || !effect.m_ParticleSystemRef) continue;
        for (auto* ps : effect.m_ParticleSystemRef->GetComponentsInChildren<ParticleSystem>(true))
            if (!ps->isPlaying()) ps->Play(false);
    }
}

void DamageEffectsScript::OnDied(GameObject* killer, bool suicide) {
    if (!suicide) SpawnDeathTemplates(killer);
    for (const auto& effect : m_DamageEffectList) {
        if (!effect.m_ParticleSystemRef) continue;
        if (auto* ps = effect.m_ParticleSystemRef->GetComponent<ParticleSystem>())
            ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    for (const auto& decal : m_DecalList) {
        if (!decal.m_DecalRef || !decal.m_SocketRef) continue;
        PoolManagerScript::FindPooledObject(decal.m_DecalRef.get(),
                                            decal.m_SocketRef->transform()->position(),
                                            decal.m_DecalRef->transform()->localRotation(), -1);
    }
}

void DamageEffectsScript::SpawnDeathTemplates(GameObject* killer) {
    if (m_IsTutorial) m_Debris.assign(m_DeathTemplateList.size(), engine::Ref<GameObject>{});
    engine::Transform* parent = transform()->parent();
    for (size_t i = 0; i < m_DeathTemplateList.size(); ++i) {
        GameObject* templ = m_DeathTemplateList[i].get();
        if (!templ) continue;
        const Quaternion rotation =
            templ->GetComponent<ParticleSystem>() ? Quaternion::identity() : transform()->rotation();
        GameObject* spawned =
            parent ? PoolManagerScript::FindAndParentPooledObject(parent, templ, transform()->position(),
                                                                  rotation, -1)
                   : PoolManagerScript::FindPooledObject(templ, transform()->position(), rotation, -1);
        if (!spawned) continue;
        spawned->SendMessage("OnSpawnedBy", gameObject());
        if (auto* inst = spawned->GetComponent<InstigatorScript>()) inst->SetInstigator(killer);
        if (m_IsTutorial) m_Debris[i] = spawned;
    }
}

void DamageEffectsScript::OnTutorialProgression() {
    auto* tutorial = SingletonManager<TutorialManager>::Get();
    if (!tutorial || tutorial->CurrentState() != TutorialManager::CINE_COMMANDCENTER_DESC_1) return;
    for (auto& debris : m_Debris)
        if (debris) debris->SetActive(false);
}

ENGINE_COMPONENT(DamageEffectsScript) {
    type.Field("m_DamageEffectList", &DamageEffectsScript::m_DamageEffectList)
        .Field("m_DecalList", &DamageEffectsScript::m_DecalList)
        .Field("m_DeathTemplateList", &DamageEffectsScript::m_DeathTemplateList)
        .Field("m_IsTutorial", &DamageEffectsScript::m_IsTutorial);
}
