/*
 * Grows a beam from the ship to the emitter, reports the shield as powered when the cascade
 * starts, and takes that report back when the ship dies. Awake finds the scene's points and
 * decides whether the beam may run; in a tutorial OnTutorialProgression can allow it later. Update
 * does the beam work while the ship has health, and the sinking once m_ShipSpeed is zero.
 * m_reportedToCarrier remembers between the two reports whether this ship sent the first.
 */
#include "combat/special/ShieldShip.h"

#include "combat/special/CShieldGenPoint.h"
#include "combat/special/NavalShipHelpers.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/rendering/LineRenderer.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionVOManager.h"
#include "missions/TutorialManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// States in which a ship that wakes up may beam at once.
bool BeamStateInTutorial(TutorialManager::TutorialState s) {
    return s == TutorialManager::S6_GO_TO_MISSION || s == TutorialManager::S6_DESTROY_SHIELD_SHIP ||
           s == TutorialManager::S6_REWARD_6 || s == TutorialManager::PVE_ENDS;
}
// Wider than the beam states, because OnTutorialProgression can start a beam in
// CINE_ENABLE_SHIELD, which is not one of them.
bool ReportStateInTutorial(TutorialManager::TutorialState s) {
    return BeamStateInTutorial(s) || s == TutorialManager::CINE_ENABLE_SHIELD ||
           s == TutorialManager::LOCATE_EMITTER;
}
}  // namespace

void ShieldShip::Awake() {
    m_SinkDirection = NavalShipHelpers::ChooseSinkDirection();
    // This point and the next are looked up by name, so the shield ships of a scene do not each
    // bring their own.
    if (GameObject* emitter = GameObject::Find("ShieldEmittingPoint")) m_Target = emitter->transform();
    if (GameObject* cascade = GameObject::Find("CascadePoint")) {
        m_CascadePoint = cascade->transform();
        m_CascadePointScript = cascade->GetComponent<CShieldGenPoint>();
    }
    if (!m_Health) m_Health = GetComponent<HealthScript>();
    if (m_Health) {
        m_Health->DiedEventList.Subscribe(this, &ShieldShip::OnDied);
        m_Health->DamageCausedByEventList.Subscribe(this, &ShieldShip::OnDamageCaused);
    }
    MessageManagerScript::MissionEndEventList.Subscribe(this, &ShieldShip::OnMissionEnd);
    m_ShipSpeed = 2.0f;
    if (auto* tutorial = TutorialManager::Get()) {
        MessageManagerScript::TutorialProgressionEventList.Subscribe(this,
                                                                     &ShieldShip::OnTutorialProgression);
        // In any other state the beam waits for OnTutorialProgression.
        m_EnableEmitter = BeamStateInTutorial(tutorial->CurrentState());
    } else {
        m_EnableEmitter = true;
    }
}

void ShieldShip::Start() {
    // The tip of the beam starts at its root, so the beam has no length at first and grows out of
    // the ship.
    if (m_LaserLineRenderer) m_targetPos = m_LaserLineRenderer->transform()->position();
}

void ShieldShip::OnDestroy() {
    if (m_Health) {
        m_Health->DiedEventList.Unsubscribe(this, &ShieldShip::OnDied);
        m_Health->DamageCausedByEventList.Unsubscribe(this, &ShieldShip::OnDamageCaused);
    }
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &ShieldShip::OnMissionEnd);
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(this, &ShieldShip::OnTutorialProgression);
}

void ShieldShip::OnDamageCaused(GameObject* /*causer*/) {}
void ShieldShip::OnMissionEnd(MissionManagerScript::MissionState /*state*/) {}

void ShieldShip::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (tutorial && tutorial->CurrentState() == TutorialManager::CINE_ENABLE_SHIELD)
        StartCoroutine(EnableEmitter());
}

engine::Routine ShieldShip::EnableEmitter() {
    // A ship that dies during this second still gets the flag, but the health test in Update keeps
    // its beam off.
    co_await engine::WaitForSeconds(1.0f);
    m_EnableEmitter = true;
}

void ShieldShip::OnDied(GameObject* /*killer*/, bool /*suicide*/) {
    m_ShipSpeed = 0.0f;
    m_EnableEmitter = false;
    // Update stops moving the beam once the health is gone but does not hide it, so the line is
    // switched off here.
    if (m_LaserLineRenderer) m_LaserLineRenderer->gameObject()->SetActive(false);
    NavalShipHelpers::HideMarker(gameObject());
    // Only a ship whose beam reached the shield takes its power away again; otherwise the carrier's count
    // would fall below zero and the shield could never drop. The last ship afloat reports all the same: a
    // shield no beam has reached yet falls with it (in the tutorial a quick player sinks it first), or the
    // carrier would stay shielded with nothing left to sink.
    if (m_reportedToCarrier || !AnotherShieldShipAfloat()) {
        // With ships A and B afloat and only A counted, B sinks without a report and A then sends
        // the single false.
        m_reportedToCarrier = false;
        MessageManagerScript::ShieldActivity(false);
    }
    NavalShipHelpers::WreckParent(gameObject());
    NavalShipHelpers::AnnounceDestroyed(MissionVOManager::VOEvent::ShieldShip_destroyed);
}

bool ShieldShip::AnotherShieldShipAfloat() const {
    // The dying ship is left out by identity, whatever its health says; a ship without a
    // HealthScript does not count as afloat.
    for (ShieldShip* ship : engine::Component::FindObjectsOfType<ShieldShip>())
        if (ship != this && ship->m_Health && ship->m_Health->m_Health > 0.0f) return true;
    return false;
}

void ShieldShip::OnOutOfBounds() {
    gameObject()->SetActive(false);
}

void ShieldShip::Update() {
    const float dt = engine::Time::deltaTime();
    if (m_Health && m_Health->m_Health > 0.0f && m_EnableEmitter) {
        // The flag lives on the cascade script, not on the ship, so a ship that plays the sound
        // uses it up for others sharing that script.
        if (m_SndSheildEmit && m_CascadePointScript && m_CascadePointScript->m_canPlayShieldEmitSound) {
            m_SndSheildEmit->SetActive(true);
            m_CascadePointScript->m_canPlayShieldEmitSound = false;
        }
        if (m_LaserLineRenderer && m_Target) {
            m_LaserLineRenderer->SetPosition(0, m_LaserLineRenderer->transform()->position());
            // At a speed of 600 a frame of 0.02 s moves the tip by 12 units. MoveTowards stops at
            // the target instead of passing it, and the target's position is read anew each frame,
            // so the tip follows one that moves.
            m_targetPos = Vector3::MoveTowards(m_targetPos, m_Target->position(), dt * m_emittingSpeed);
            m_LaserLineRenderer->SetPosition(1, m_targetPos);
            if (m_CascadePoint) m_CascadePoint->SetPosition(m_targetPos);
        }
        if (!m_activateShield && m_CascadePointScript && m_CascadePointScript->m_startCascade) {
            if (m_SndSheildCascade && m_CascadePointScript->m_canPlayShieldCascadeSound) {
                m_SndSheildCascade->SetActive(true);
                m_CascadePointScript->m_canPlayShieldCascadeSound = false;
            }
            // Set before the tutorial check, so a ship handles the cascade once and cannot report
            // twice.
            m_activateShield = true;
            auto* tutorial = TutorialManager::Get();
            if (!tutorial || ReportStateInTutorial(tutorial->CurrentState())) {
                m_reportedToCarrier = true;
                MessageManagerScript::ShieldActivity(true);
            }
        }
    }
    // Stands outside the health test, which a dead ship no longer passes.
    if (m_ShipSpeed <= 0.0f) transform()->Rotate(m_SinkDirection, dt * m_shipSinkSpeed);
}

ENGINE_COMPONENT(ShieldShip) {
    type.Field("m_Health", &ShieldShip::m_Health)
        .Field("m_shipSinkSpeed", &ShieldShip::m_shipSinkSpeed)
        .Field("m_SndSheildEmit", &ShieldShip::m_SndSheildEmit)
        .Field("m_SndSheildCascade", &ShieldShip::m_SndSheildCascade)
        .Field("m_LaserLineRenderer", &ShieldShip::m_LaserLineRenderer)
        .Field("m_emittingSpeed", &ShieldShip::m_emittingSpeed)
        .Method("OnOutOfBounds", &ShieldShip::OnOutOfBounds);
}
