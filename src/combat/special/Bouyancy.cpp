/*
 * Tilts and moves an object after the water by sampling WaterSimulator offsets at three points.
 * Start fixes those points in world space from the collider's size, or switches the component off
 * when shader detail is low or no simulator is found. Update then builds a surface normal from the
 * three displaced points and eases rotation and position towards it, so it depends on Start having
 * set them.
 */
#include "combat/special/Bouyancy.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Shader.h"
#include "rendering/WaterSimulator.h"

using engine::Quaternion;
using engine::Vector3;

void Bouyancy::Start() {
    // A global shader LOD of 499 turns the component off, while 500 keeps it running.
    if (engine::Shader::globalMaximumLOD() <= 499) {
        SetEnabled(false);
        return;
    }
    m_fNextRippleTime = engine::Random::Range(2.0f, 8.0f);
    if (!waterSimulator)
        if (auto* sea = engine::GameObject::FindWithTag("WaterSimulator"))
            waterSimulator = sea->GetComponent<WaterSimulator>();
    if (!waterSimulator) {
        SetEnabled(false);
        return;
    }
    m_bInitialized = false;
    colliderExtents = m_collider ? m_collider->bounds().extents : Vector3(30, 30, 30);
    // Without a collider the extents are 30, so at the default factor of 2 the points sit 60 above
    // the object, with A 15 to its left, B 15 ahead and C 15 to its right.
    const float h = colliderExtents.y * upTransformFactor;
    const Vector3 p = transform()->position();
    const Vector3 right = transform()->right();
    const Vector3 forward = transform()->forward();
    PointA = p - right * (colliderExtents.x * 0.5f) + Vector3(0, h, 0);
    PointB = p + forward * (colliderExtents.z * 0.5f) + Vector3(0, h, 0);
    PointC = p + right * (colliderExtents.x * 0.5f) + Vector3(0, h, 0);
}

void Bouyancy::Update() {
    if (!waterSimulator) return;
    engine::Transform* t = transform();
    if (!m_bInitialized) {
        m_vInitPosition = t->position();
        m_bInitialized = true;
    }
    const Vector3 a = PointA + waterSimulator->CalcOffsets(UV, PointA);
    const Vector3 b = PointB + waterSimulator->CalcOffsets(UV, PointB);
    const Vector3 c = PointC + waterSimulator->CalcOffsets(UV1, PointC);
    // The order of the operands matters: with A left, B ahead and C right, equal offsets give a
    // normal pointing up, and swapping the two edges would point it down.
    const Vector3 n = Vector3::Cross((b - a).normalized(), (c - a).normalized());
    const float dt = engine::Time::deltaTime();
    const Quaternion current = t->rotation();
    const Quaternion target = Quaternion::FromToRotation(t->up(), n) * current;
    const Quaternion r1 = Quaternion::Slerp(current, target, dt * m_fRotateSpeed);
    // Halves the step again: a dt of 0.02 at speed 1 gives 0.02 of the turn in r1 and about 0.01
    // here.
    t->SetRotation(Quaternion::Slerp(current, r1, 0.5f));
    const Vector3 p = t->position();
    // The clamp stops a long frame from carrying the object past its target.
    t->SetPosition(p + (a - p) * engine::Mathf::Clamp(dt * m_fTranslateSpeed, 0.0f, 1.0f));
}

ENGINE_COMPONENT(Bouyancy) {
    type.Field("m_fRotateSpeed", &Bouyancy::m_fRotateSpeed)
        .Field("m_fTranslateSpeed", &Bouyancy::m_fTranslateSpeed)
        .Field("upTransformFactor", &Bouyancy::upTransformFactor)
        .Field("m_collider", &Bouyancy::m_collider);
}
