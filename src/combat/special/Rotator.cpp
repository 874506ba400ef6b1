/*
 * Spins a rotor and moves m_flyTarget between m_groundPos and m_maxPos. Update measures the time
 * since the last restart of the curve; FixedUpdate has Accelerate turn it into a larger or smaller
 * rotation step and calls Fly once that step is large enough. m_dir gives the sign of both spin-up
 * and climb, and m_disableFlight ends the flight while the rotor goes on.
 */
#include "combat/special/Rotator.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "hud/placement/SimpleTransformScript.h"

using engine::Vector3;

namespace {
// Climb per physics step for each degree of rotor step about y.
constexpr float kClimbPerDegree = 0.005f;
// Share of the full rotor step about y from which the lift begins.
constexpr float kLiftThreshold = 0.3f;
}  // namespace

void Rotator::Start() {
    if (!m_flyTarget) m_flyTarget = transform();
    m_groundPos = m_flyTarget->position();
    m_maxPos = m_groundPos + Vector3(0.0f, m_maxHeight, 0.0f);
    if (m_aiPathNode) {
        // A path node replaces the goal taken from m_maxHeight, and the craft's own
        // SimpleTransformScript is held back until Fly has arrived.
        m_maxPos = m_aiPathNode->transform()->position();
        m_transformScript = m_flyTarget->gameObject()->GetComponent<SimpleTransformScript>();
        if (m_transformScript) m_transformScript->m_isFlightDelayed = true;
    }
    m_timeElapsed = engine::Time::time();
    m_targetRotation = FullRotation();
}

void Rotator::Update() {
    // Reversing the rotor from the keyboard is a developer tool, like the other developer keys.
    if (engine::Application::isDebugBuild() && engine::Input::GetKeyUp(engine::KeyCode::Return)) {
        m_dir = -m_dir;
        m_timeElapsed = engine::Time::time();
        m_targetRotation = m_dir == 1 ? FullRotation() : Vector3::zero();
    }
    m_adjustedTime = engine::Time::time() - m_timeElapsed;
}

void Rotator::FixedUpdate() {
    Accelerate(m_dir);
    transform()->Rotate(m_localRotation, engine::Space::Self);
    // With a full y step of 20 the lift begins at 6; after a reversal the goal is zero, so the
    // descent can begin at once.
    if (!m_disableFlight && m_localRotation.y >= kLiftThreshold * m_targetRotation.y) Fly();
}

void Rotator::Accelerate(int dir) {
    // m_deltaTime turns seconds into a position on the curve: at 0.1 the curve is half way after 5
    // s and at its end after 10 s, where Lerp holds it.
    const float a =
        m_accelerationCurve.Evaluate(engine::Mathf::Lerp(0.0f, 1.0f, m_adjustedTime * m_deltaTime));
    m_acceleration = a;
    const float step = a * static_cast<float>(dir);
    // Multiplying by dir lets one test serve both ways: winding down, 0 > -m_localRotation.x holds
    // until the step reaches zero. The last addition may overshoot: with a goal of 20, 19.9 plus
    // 0.4 stops at 20.3.
    if (m_targetRotation.x > m_localRotation.x * dir) m_localRotation.x += step;
    if (m_targetRotation.y > m_localRotation.y * dir) m_localRotation.y += step;
    if (m_targetRotation.z > m_localRotation.z * dir) m_localRotation.z += step;
}

void Rotator::Fly() {
    if (!m_flyTarget) return;
    engine::Transform* lifted = m_flyTarget.get();
    const float y = lifted->position().y;
    if ((m_dir == 1 && y < m_maxPos.y) || (m_dir == -1 && y > m_groundPos.y)) {
        // With a y step of 20 the craft moves 0.1 per physics step, along its own up axis.
        lifted->Translate(Vector3::up() * (static_cast<float>(m_dir) * m_localRotation.y * kClimbPerDegree),
                          engine::Space::Self);
        return;
    }
    // Sets the whole position, so sideways drift from a tilted climb is removed along with the
    // overshoot in height.
    lifted->SetPosition(m_dir == 1 ? m_maxPos : m_groundPos);
    if (m_transformScript) m_transformScript->m_isFlightDelayed = false;
    m_disableFlight = true;
}

void Rotator::SetForAscend() {
    m_timeElapsed = engine::Time::time();
    m_targetRotation = FullRotation();
}

void Rotator::SetForDescend() {
    m_timeElapsed = engine::Time::time();
    m_targetRotation = Vector3::zero();
}

ENGINE_COMPONENT(Rotator) {
    type.Field("rotationX", &Rotator::rotationX)
        .Field("rotationY", &Rotator::rotationY)
        .Field("rotationZ", &Rotator::rotationZ)
        .Field("m_deltaTime", &Rotator::m_deltaTime)
        .Field("m_maxHeight", &Rotator::m_maxHeight)
        .Field("m_accelerationCurve", &Rotator::m_accelerationCurve)
        .Field("m_flyTarget", &Rotator::m_flyTarget)
        .Field("m_aiPathNode", &Rotator::m_aiPathNode)
        .Method("SetForAscend", &Rotator::SetForAscend)
        .Method("SetForDescend", &Rotator::SetForDescend)
        .Method("FlightSeqComplete", &Rotator::FlightSeqComplete);
}
