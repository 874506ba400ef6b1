#include "combat/units/CompoundColliderParentScript.h"

#include "combat/units/CompoundColliderScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "engine/physics/Collider.h"

void CompoundColliderParentScript::Start() {
    for (auto* collider : GetComponentsInChildren<engine::Collider>(true)) {
        engine::GameObject* part = collider->gameObject();
        if (part == gameObject()) continue;
        // A part with several colliders is wired once, or it would pass on every hit more than once.
        auto* instigator = part->GetComponent<InstigatorScript>();
        if (!instigator) instigator = part->AddComponent<InstigatorScript>();
        instigator->m_InstigatorRef = gameObject();
        if (!part->GetComponent<CompoundColliderScript>()) part->AddComponent<CompoundColliderScript>();
    }
}

ENGINE_COMPONENT(CompoundColliderParentScript) {}
