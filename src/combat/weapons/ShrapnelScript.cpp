/*
 * Keeps a set of debris pieces reusable: it records where they sit, throws them, lets them sink
 * and puts them back. Awake takes the local poses before the first throw, because FinishCleanUp
 * later restores them. OnSpawnedBy starts a full cycle: it throws the pieces, then StartCleanUp
 * runs 6 seconds later and FinishCleanUp 2.5 seconds after that, 8.5 seconds in all.
 */
#include "combat/weapons/ShrapnelScript.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using engine::Collider;
using engine::Rigidbody;
using engine::Vector3;

void ShrapnelScript::Awake() {
    for (auto& piece : m_ShrapnelList) {
        if (!piece.m_ShrapRef) continue;
        piece.m_DefaultPos = piece.m_ShrapRef->transform()->localPosition();
        piece.m_DefaultRot = piece.m_ShrapRef->transform()->localRotation();
    }
    Throw();
}

void ShrapnelScript::OnSpawnedBy(engine::GameObject*) {
    for (auto& piece : m_ShrapnelList) {
        if (!piece.m_ShrapRef) continue;
        // Makes the collider solid and wakes the body before the throw, undoing the trigger and
        // sleep states that a clean-up sets.
        if (auto* c = piece.m_ShrapRef->GetComponent<Collider>()) c->SetIsTrigger(false);
        if (auto* body = piece.m_ShrapRef->GetComponent<Rigidbody>()) body->WakeUp();
    }
    m_SleepCount = 0;
    Throw();
    Invoke("StartCleanUp", 6.0f);
}

void ShrapnelScript::Throw() {
    for (auto& piece : m_ShrapnelList) {
        if (!piece.m_ShrapRef) continue;
        auto* body = piece.m_ShrapRef->GetComponent<Rigidbody>();
        if (!body) continue;
        // Pushed from below and to one side, so that the pieces fly up and apart.
        const Vector3 dir = engine::Random::onUnitSphere();
        // Only the horizontal part of the random direction is used: with x 0.6 and z 0.8 the push
        // starts 3 and 4 units to the side and 1 below the piece.
        const Vector3 from =
            piece.m_ShrapRef->transform()->position() + Vector3(dir.x * 5.0f, -1.0f, dir.z * 5.0f);
        body->AddExplosionForce(piece.m_ExplosionForce, from, 0.0f);
        // A zero vector means no spin was configured, so the body keeps the one it has.
        if (piece.m_AngularVelocity != Vector3::zero()) body->SetAngularVelocity(piece.m_AngularVelocity);
    }
}

void ShrapnelScript::StartCleanUp() {
    // As triggers the pieces sink through the ground out of sight.
    for (auto& piece : m_ShrapnelList)
        if (piece.m_ShrapRef)
            if (auto* c = piece.m_ShrapRef->GetComponent<Collider>()) c->SetIsTrigger(true);
    Invoke("FinishCleanUp", 2.5f);
}

void ShrapnelScript::FinishCleanUp() {
    for (auto& piece : m_ShrapnelList) {
        if (!piece.m_ShrapRef) continue;
        auto* t = piece.m_ShrapRef->transform();
        // The parent goes first because the recorded pose is local and would mean another place
        // under a different parent.
        t->SetParent(transform(), false);
        t->SetLocalPosition(piece.m_DefaultPos);
        t->SetLocalRotation(piece.m_DefaultRot);
        if (auto* body = piece.m_ShrapRef->GetComponent<Rigidbody>()) body->Sleep();
        if (auto* c = piece.m_ShrapRef->GetComponent<Collider>()) c->SetIsTrigger(false);
    }
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(ShrapnelScript) {
    type.Field("m_ShrapnelList", &ShrapnelScript::m_ShrapnelList)
        .Method("OnSpawnedBy", &ShrapnelScript::OnSpawnedBy)
        .Method("StartCleanUp", &ShrapnelScript::StartCleanUp)
        .Method("FinishCleanUp", &ShrapnelScript::FinishCleanUp);
}
