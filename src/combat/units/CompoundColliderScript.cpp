#include "combat/units/CompoundColliderScript.h"

#include <vector>

#include "combat/weapons/InstigatorScript.h"
#include "engine/physics/Collision.h"

void CompoundColliderScript::Awake() {
    if (auto* instigator = GetComponent<InstigatorScript>()) m_InstigatorRef = instigator->m_InstigatorRef;
}

engine::GameObject* CompoundColliderScript::Owner() const {
    engine::GameObject* owner = m_InstigatorRef.get();
    return owner && owner != gameObject() ? owner : nullptr;
}

void CompoundColliderScript::OnTakeDamage(engine::GameObject* causer) {
    if (auto* owner = Owner()) owner->SendMessage("OnTakeDamage", causer);
}

void CompoundColliderScript::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* owner = Owner();
    if (!owner) return;
    // The unit handles the contact as one of its own: every component of it that takes contacts hears it.
    std::vector<engine::Ref<engine::Behaviour>> receivers;
    for (auto& c : owner->components())
        if (auto* m = dynamic_cast<engine::Behaviour*>(c.get())) receivers.emplace_back(m);
    for (auto& r : receivers)
        if (r) r->OnCollisionEnter(collision);
}

ENGINE_COMPONENT(CompoundColliderScript) {
    type.Method("OnTakeDamage", &CompoundColliderScript::OnTakeDamage);
}
