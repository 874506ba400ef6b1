#include "combat/units/DestructibleBuildingScript.h"

#include "combat/units/HealthScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/LODGroup.h"
#include "engine/rendering/Renderer.h"

namespace {
bool IsUnder(const engine::Transform* t, const engine::Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}
}  // namespace

void DestructibleBuildingScript::Awake() {
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &DestructibleBuildingScript::OnDied);
    if (m_ToppleBuildingRef) {
        auto* body = m_ToppleBuildingRef->GetComponent<engine::Rigidbody>();
        if (!body) body = m_ToppleBuildingRef->AddComponent<engine::Rigidbody>();
        body->SetMass(m_RigidbodyMass);
        body->SetIsKinematic(true);
        if (auto* r = m_ToppleBuildingRef->GetComponent<engine::Renderer>()) {
            r->SetEnabled(false);
            // The falling model is lit like the building's detailed model, so the swap does not show.
            if (auto* lod = m_ToppleLODRef ? m_ToppleLODRef->GetComponent<engine::Renderer>() : nullptr) {
                r->SetLightmapIndex(lod->lightmapIndex());
                r->SetLightmapScaleOffset(lod->lightmapScaleOffset());
                r->SetSharedMaterials(lod->sharedMaterials());
            }
        }
    }
    if (m_CoverEffectTemplate)
        PoolManagerScript::PrefillObjectsIntoPool(m_CoverEffectTemplate.get(), 1, true);
}

void DestructibleBuildingScript::Start() {
    if (m_ToppleBuildingRef) m_ToppleBuildingRef->SetActive(false);
}

void DestructibleBuildingScript::Update() {
    if (m_CameraTransform) return;
    if (auto* cam = engine::GameObject::FindWithTag("MainCamera")) m_CameraTransform = cam->transform();
}

void DestructibleBuildingScript::OnDestroy() {
    if (m_Health) m_Health->DiedEventList.Unsubscribe(this, &DestructibleBuildingScript::OnDied);
}

void DestructibleBuildingScript::OnDied(engine::GameObject* killer, bool) {
    // The last level of detail is the ruin; a group of one level has no ruin and is switched off.
    if (auto* group = gameObject()->GetComponentInChildren<engine::LODGroup>(true)) {
        if (group->lodCount() > 1)
            group->ForceLOD(group->lodCount() - 1);
        else
            group->SetEnabled(false);
    } else {
        for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            if (!m_ToppleBuildingRef || !IsUnder(r->transform(), m_ToppleBuildingRef->transform()))
                r->SetEnabled(false);
    }
    gameObject()->SendMessage("DisableBuildingReticle");
    if (m_ToppleBuildingRef) {
        m_ToppleBuildingRef->SetActive(true);
        if (auto* r = m_ToppleBuildingRef->GetComponent<engine::Renderer>()) r->SetEnabled(true);
        if (auto* body = m_ToppleBuildingRef->GetComponent<engine::Rigidbody>()) {
            body->SetIsKinematic(false);
            body->WakeUp();
            body->SetVelocity(engine::Vector3::up() * m_InitialFallVelocity);
        }
        MessageManagerScript::CameraShakeEvent(m_CameraShakeMagnitude);
        Invoke("ToppleCameraShake", 1.0f);
    }
    engine::Vector3 position = transform()->position();
    for (auto* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        c->SetEnabled(false);
        position = c->bounds().center;
    }
    if (!m_CoverEffectTemplate) return;
    const std::string killerName = killer ? killer->name() : std::string();
    if (killerName.find("Explosion_SOLCannon_Prefab") != std::string::npos ||
        killerName.find("Explosion_Huge_AirStrike_Prefab") != std::string::npos)
        return;
    if (m_CamProjectCoverEffect && m_CameraTransform)
        position = engine::Vector3::MoveTowards(position, m_CameraTransform->position(), 25.0f);
    PoolManagerScript::FindPooledObject(m_CoverEffectTemplate.get(), position, engine::Quaternion::identity(),
                                        -1);
}

void DestructibleBuildingScript::ToppleCameraShake() {
    MessageManagerScript::CameraShakeEvent(m_CameraShakeMagnitude);
}

ENGINE_COMPONENT(DestructibleBuildingScript) {
    type.Field("m_ToppleLODRef", &DestructibleBuildingScript::m_ToppleLODRef)
        .Field("m_ToppleBuildingRef", &DestructibleBuildingScript::m_ToppleBuildingRef)
        .Field("m_InitialFallVelocity", &DestructibleBuildingScript::m_InitialFallVelocity)
        .Field("m_RigidbodyMass", &DestructibleBuildingScript::m_RigidbodyMass)
        .Field("m_CamProjectCoverEffect", &DestructibleBuildingScript::m_CamProjectCoverEffect)
        .Field("m_CoverEffectTemplate", &DestructibleBuildingScript::m_CoverEffectTemplate)
        .Field("m_CameraShakeMagnitude", &DestructibleBuildingScript::m_CameraShakeMagnitude)
        .Method("ToppleCameraShake", &DestructibleBuildingScript::ToppleCameraShake);
}
