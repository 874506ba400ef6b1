/*
 * Takes the carrier from shielded and still to sailing or sinking. Shield events raise and lower a
 * count of powering ships; when it runs out, ShieldFunction fades the shield and sets
 * m_StartMoving, and only then does Update move the hull. The fades are coroutines that write the
 * clip range of the one material fetched in Awake. Reaching the destination ends the mission as
 * failed, while OnDied ends it as completed.
 */
#include "combat/special/CarrierShip.h"

#include "combat/special/NavalShipHelpers.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Texture2D.h"
#include "missions/CinematicController.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionVOManager.h"
#include "missions/TutorialManager.h"

using engine::GameObject;
using engine::Vector3;

// Sailing and sinking act on the parent when there is one, so whatever else hangs under that
// parent travels with the ship.
engine::Transform* CarrierShip::Hull() const {
    return transform()->parent() ? transform()->parent() : transform();
}

void CarrierShip::Awake() {
    if (m_CinematicController) {
        CinematicController::CinematicStartEventList.Subscribe(this, &CarrierShip::CinematicStart);
        CinematicController::CinematicEndEventList.Subscribe(this, &CarrierShip::CinematicEnded);
    }
    // The defender's picture on the carrier's board.
    if (auto* gm = GlobalManager::Get(); gm && gm->m_OpponentProfilePic && m_ProfilePicture)
        if (auto* renderer = m_ProfilePicture->GetComponent<engine::Renderer>())
            if (auto* board = renderer->sharedMaterial())
                board->SetMainTexture(gm->m_OpponentProfilePic.get());
    // Tutorial states are compared by their order in the enum, so the board is hidden at VICTORY_2
    // and at every state placed before it.
    if (auto* tutorial = TutorialManager::Get())
        if (m_ProfilePicture && tutorial->CurrentState() <= TutorialManager::VICTORY_2)
            m_ProfilePicture->SetActive(false);
    if (m_ShieldEffect)
        if (auto* renderer = m_ShieldEffect->GetComponent<engine::Renderer>())
            m_ShieldMat = renderer->material();
    m_ReachedDestination = false;
    // The ship sets off at full speed, and Update brings it down to m_ShipMinSpeed once it is
    // sailing.
    m_ShipSpeed = m_ShipMaxSpeed;
    m_SinkDirection = NavalShipHelpers::ChooseSinkDirection();
    if (!m_Health) m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DamageCausedByEventList.Subscribe(this, &CarrierShip::OnDamageCaused);
    MessageManagerScript::ShieldActivateEvent.Subscribe(this, &CarrierShip::ShieldFunction);
    MessageManagerScript::PVPVehicleAlterdEventList.Subscribe(this, &CarrierShip::EnableSplashVFX);
    if (TutorialManager::Get())
        MessageManagerScript::TutorialProgressionEventList.Subscribe(this,
                                                                     &CarrierShip::OnTutorialProgression);
}

void CarrierShip::CinematicStart(CinematicController::ClipID) {
    if (m_ProfilePicture) m_ProfilePicture->SetActive(false);
}

void CarrierShip::CinematicEnded(CinematicController::ClipID) {
    if (m_ProfilePicture) m_ProfilePicture->SetActive(true);
}

// The static event lists do not belong to this ship, so a callback left in them would still refer
// to it after it is gone.
void CarrierShip::OnDestroy() {
    CinematicController::CinematicStartEventList.Unsubscribe(this, &CarrierShip::CinematicStart);
    CinematicController::CinematicEndEventList.Unsubscribe(this, &CarrierShip::CinematicEnded);
    if (m_Health) {
        m_Health->DamageCausedByEventList.Unsubscribe(this, &CarrierShip::OnDamageCaused);
        m_Health->DiedEventList.Unsubscribe(this, &CarrierShip::OnDied);
    }
    MessageManagerScript::ShieldActivateEvent.Unsubscribe(this, &CarrierShip::ShieldFunction);
    MessageManagerScript::PVPVehicleAlterdEventList.Unsubscribe(this, &CarrierShip::EnableSplashVFX);
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(this, &CarrierShip::OnTutorialProgression);
}

void CarrierShip::OnDamageCaused(GameObject* /*causer*/) {}

// Each activation adds one powering ship and replays the rising effect. With two ships counted,
// the first false leaves 1 and returns, and the second reaches 0, which drops the shield, lowers
// the vehicle and starts the carrier.
void CarrierShip::ShieldFunction(bool activate) {
    if (activate) {
        ++m_ShieldShipCount;
        if (m_ShieldEffect) m_ShieldEffect->SetActive(true);
        StartCoroutine(ShieldGenerateEffect());
        return;
    }
    --m_ShieldShipCount;
    if (m_ShieldShipCount > 0) return;
    // Below zero only when the last shield ship sank before any beam had reached the shield: no ship powers
    // it, and it falls as it would have, once.
    if (m_ShieldShipCount < 0) {
        // Back to zero, so that the next activation counts as 1 and not 0.
        m_ShieldShipCount = 0;
        // Already moving means the shield has fallen once; going on would fade it and lower the
        // vehicle's altitude a second time.
        if (m_StartMoving) return;
    }
    StartCoroutine(ShieldDiminishEffect());
    if (m_ShieldEmittingPoint) m_ShieldEmittingPoint->SetActive(false);
    MessageManagerScript::LowerVehicleAltitude();
    m_StartMoving = true;
}

// Raises the clip range from 0 to 6 at 20 per second, about 0.3 seconds. The value is written
// after the step, so the last write can lie slightly above 6.
engine::Routine CarrierShip::ShieldGenerateEffect() {
    float t = 0.0f;
    while (t < 6.0f) {
        t += engine::Time::deltaTime() * 20.0f;
        if (m_ShieldMat) m_ShieldMat->SetFloat("_ClipRange", t);
        co_await engine::NextFrame{};
    }
}

// Runs the clip range from 6 down at 4 per second, about 1.5 seconds. The shield object is
// switched off only after the value has reached zero, since hiding it earlier would cut the fade
// short.
engine::Routine CarrierShip::ShieldDiminishEffect() {
    float t = 6.0f;
    while (true) {
        t -= engine::Time::deltaTime() * 4.0f;
        if (m_ShieldMat) m_ShieldMat->SetFloat("_ClipRange", t);
        if (t <= 0.0f) break;
        co_await engine::NextFrame{};
    }
    if (m_ShieldEffect) m_ShieldEffect->SetActive(false);
}

void CarrierShip::EnableSplashVFX(eVehicleType /*vehicleType*/) {
    if (m_foamSplash) m_foamSplash->SetActive(true);
    if (m_foamSplashInitial) m_foamSplashInitial->SetActive(false);
    engine::Debug::LogWarning("foam on");
}

// Only switches objects on and off to suit the tutorial step; the ship count and m_StartMoving
// stay as ShieldFunction left them.
void CarrierShip::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    switch (tutorial->CurrentState()) {
        case TutorialManager::PVP_LEVEL_1:
        case TutorialManager::SHIELD_DESTROYED:
            if (m_ShieldEffect) m_ShieldEffect->SetActive(false);
            if (m_ShieldEmittingPoint) m_ShieldEmittingPoint->SetActive(false);
            break;
        case TutorialManager::CINE_ENABLE_SHIELD:
            if (m_ShieldEffect) m_ShieldEffect->SetActive(true);
            break;
        case TutorialManager::CINE_COMMANDCENTER_DESC_1:
            // The vehicle type is ignored by EnableSplashVFX, so a default value is enough.
            EnableSplashVFX(eVehicleType{});
            break;
        default:
            break;
    }
}

// Starts the sinking without announcing it or ending the mission, which OnDied does. It is
// registered as a method below, so it can also be reached by name.
void CarrierShip::SinkCarrierShip() {
    if (m_destructionFX) m_destructionFX->SetActive(true);
    m_StartSinking = true;
    NavalShipHelpers::ShowLowestDetail(gameObject());
}

void CarrierShip::OnDied(GameObject* /*killer*/, bool /*suicide*/) {
    m_StartSinking = true;
    NavalShipHelpers::ShowLowestDetail(gameObject());
    NavalShipHelpers::AnnounceDestroyed(MissionVOManager::VOEvent::CarrierShip_destroyed);
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Completed);
    // Children without an OnSuicide handler are allowed, hence DontRequireReceiver.
    gameObject()->BroadcastMessage("OnSuicide", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void CarrierShip::Update() {
    // This guards the sinking below as well: with m_StartSinking set, the hull still does not go
    // down until the shield has fallen and m_StartMoving is true.
    if (m_ReachedDestination || !m_StartMoving) return;
    engine::Transform* hull = Hull();
    if (auto* tutorial = TutorialManager::Get()) {
        using T = TutorialManager;
        const auto state = tutorial->CurrentState();
        if (state >= T::PVP_LEVEL_1 && state <= T::VICTORY_2) return;
        // In these states the ship halts within 300 units of its destination, well outside the 50
        // that would fail the mission.
        if (state >= T::S6_GO_TO_MISSION && state <= T::S6_REWARD_6 && m_DestinationPoint &&
            Vector3::Distance(hull->position(), m_DestinationPoint->position()) < 300.0f)
            return;
    }
    const float dt = engine::Time::deltaTime();
    // A carrier already sinking (its defences all destroyed, the match about to be won) escapes nobody.
    if (m_DestinationPoint && !m_StartSinking &&
        Vector3::Distance(hull->position(), m_DestinationPoint->position()) < 50.0f) {
        // Makes the next Update return at once, so the failure is sent a single time; the rest of
        // this frame still runs.
        m_ReachedDestination = true;
        MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Failed_EnemyAtPoint);
    }
    // The deceleration is taken off per update, not per second: with the default values, going
    // from 35 to 10 takes about 834 updates.
    if (m_ShipSpeed > m_ShipMinSpeed) m_ShipSpeed -= m_Deceleration;
    if (m_ShipSpeed > 0.0f) {
        // A carrier without health loses a further 0.02 per update and may drop below
        // m_ShipMinSpeed; from 10 it needs about 500 updates to stop.
        if (m_Health && m_Health->m_Health <= 0.0f) m_ShipSpeed -= 0.02f;
        // The direction comes from this object and not from the hull, which matters when the
        // parent faces another way.
        hull->SetPosition(hull->position() + transform()->forward() * (dt * m_ShipSpeed));
    }
    if (m_StartSinking) {
        // Kept apart from the speed test above, so the hull goes on turning and sinking after it
        // has lost all headway.
        hull->Rotate(m_SinkDirection, dt * m_shipSinkSpeed);
        hull->Translate(Vector3::down() * (dt * m_shipSinkSpeed), engine::Space::Self);
    }
}

ENGINE_COMPONENT(CarrierShip) {
    type.Field("m_DestinationPoint", &CarrierShip::m_DestinationPoint)
        .Field("m_ProfilePicture", &CarrierShip::m_ProfilePicture)
        .Field("m_CinematicController", &CarrierShip::m_CinematicController)
        .Field("m_ShipMaxSpeed", &CarrierShip::m_ShipMaxSpeed)
        .Field("m_ShipMinSpeed", &CarrierShip::m_ShipMinSpeed)
        .Field("m_Deceleration", &CarrierShip::m_Deceleration)
        .Field("m_foamSplash", &CarrierShip::m_foamSplash)
        .Field("m_foamSplashInitial", &CarrierShip::m_foamSplashInitial)
        .Field("m_ShieldEffect", &CarrierShip::m_ShieldEffect)
        .Field("m_ShieldEmittingPoint", &CarrierShip::m_ShieldEmittingPoint)
        .Field("m_destructionFX", &CarrierShip::m_destructionFX)
        .Field("m_Health", &CarrierShip::m_Health)
        .Field("m_shipSinkSpeed", &CarrierShip::m_shipSinkSpeed)
        .Method("SinkCarrierShip", &CarrierShip::SinkCarrierShip);
}
