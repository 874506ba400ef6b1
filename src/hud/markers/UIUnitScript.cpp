/*
 * Ties a unit in the world to its marker on the HUD canvas. Enabling the component creates the
 * marker if needed, assigns its team and starts a repeating sight test; disabling it cancels the
 * test and hides the marker, which is kept for the next enabling. LateUpdate compares the lock
 * state and moves the marker, while message events and trigger callbacks are forwarded as they
 * arrive. Sight and lock are passed on only when they change, so m_Visible and m_IsLockedOn must
 * stay in step with what the marker was last told.
 */
#include "hud/markers/UIUnitScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/units/HealthScript.h"
#include "combat/weapons/LockedByWeaponScript.h"
#include "combat/weapons/TrackedByProjScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "missions/FindVIP.h"
#include "missions/MissionManagerScript.h"

using engine::Vector3;
using MM = MessageManagerScript;

void UIUnitScript::Awake() {
    m_Transform = transform();
    m_LockedByWeapon = GetComponent<LockedByWeaponScript>();
    m_TrackedByProj = GetComponent<TrackedByProjScript>();
    if (auto* camera = engine::GameObject::FindWithTag("MainCamera")) {
        m_MainCamera = camera->GetComponent<engine::Camera>();
        m_MainCameraTransform = camera->transform();
    }
    m_LOSMask = engine::LayerMask::GetMask({"Building", "Ground"});
    // A child tagged ECMZone makes this unit an emitter itself; OnTriggerEnter then records no
    // entries in ECMEmitters for it.
    for (int i = 0; i < transform()->childCount(); ++i)
        if (transform()->GetChild(i)->gameObject()->CompareTag("ECMZone")) m_ECMZoneEmitter = true;
    MM::MissionEndEventList.Subscribe(this, &UIUnitScript::OnMissionEnd);
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DamageTakenEventList.Subscribe(this, &UIUnitScript::OnDamageTaken);
}

void UIUnitScript::Start() {
    // OnDestroy removes these two subscriptions together with those made in Awake, so a new one
    // needs its counterpart there.
    MM::HackerEventList.Subscribe(this, &UIUnitScript::HackerAction);
    MM::LaserDesignatorEventList.Subscribe(this, &UIUnitScript::LaserDesignated);
}

void UIUnitScript::OnEnable() {
    // Starting from "not visible" makes the first successful sight test count as a change, so it
    // reaches OnGainedLOS. That test runs after 0.25 s and then every 0.5 s.
    m_Visible = false;
    InvokeRepeating("CheckVisible", 0.25f, 0.5f);
    // Init has to come first, because InitTeam returns at once while there is no marker.
    Init();
    InitTeam();
}

void UIUnitScript::OnDisable() {
    DisableBuildingReticle();
}

void UIUnitScript::OnDestroy() {
    MM::MissionEndEventList.Unsubscribe(this, &UIUnitScript::OnMissionEnd);
    MM::HackerEventList.Unsubscribe(this, &UIUnitScript::HackerAction);
    MM::LaserDesignatorEventList.Unsubscribe(this, &UIUnitScript::LaserDesignated);
    if (m_Health) m_Health->DamageTakenEventList.Unsubscribe(this, &UIUnitScript::OnDamageTaken);
}

void UIUnitScript::Init() {
    if (!m_IdentMarkerRef && m_IdentMarkerTemplate) {
        engine::GameObject* marker = engine::Instantiate(m_IdentMarkerTemplate.get());
        m_IdentMarkerRef = marker->transform();
        m_IdentMarker = marker->GetComponent<UIUnitIdentScript>();
    }
    auto* info = GetComponent<TypeInfoScript>();
    // A VIP that is not on the TeamAlly layer is marked as a challenge target, except in a
    // find-the-VIP mission.
    if (m_IdentMarker && info && !FindVIP::m_isFindVIPMission &&
        gameObject()->layer() != engine::LayerMask::NameToLayer("TeamAlly") &&
        info->m_UnitType == TypeInfoScript::UnitType::VIP)
        m_IdentMarker->SetChallengeTarget();
}

void UIUnitScript::InitTeam() {
    if (!m_IdentMarkerRef) return;
    // The team is assigned before the marker is activated, so it does not appear with the previous
    // team's look.
    if (m_IdentMarker) m_IdentMarker->OnSetTeam(gameObject());
    m_IdentMarkerRef->gameObject()->SetActive(true);
}

void UIUnitScript::DisableBuildingReticle() {
    m_Visible = false;
    CancelInvoke("CheckVisible");
    if (m_IdentMarkerRef) m_IdentMarkerRef->gameObject()->SetActive(false);
}

bool UIUnitScript::Locked() const {
    return (m_LockedByWeapon && m_LockedByWeapon->m_LockedByWeapon) ||
           (m_TrackedByProj && m_TrackedByProj->IsTracked());
}

void UIUnitScript::Update() {
    CheckECMZoneEmitterDestruction();
}

void UIUnitScript::LateUpdate() {
    const bool locked = Locked();
    // The marker is told only about a change of lock, not about the lock itself on each frame.
    if (locked != m_IsLockedOn && m_IdentMarker) {
        if (locked)
            m_IdentMarker->OnLockedOn();
        else
            m_IdentMarker->OnLockLost();
    }
    m_IsLockedOn = locked;
    // A hidden marker is not projected, so its position and m_OnScreen keep their last values
    // until it is shown again.
    if (m_IdentMarkerRef && m_IdentMarkerRef->gameObject()->activeInHierarchy()) UpdatePosition();
}

engine::RectTransform* UIUnitScript::FindCanvasRect() {
    auto* canvas = engine::GameObject::FindWithTag("Canvas");
    return canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
}

// Picks the chevron check by the edges the point has passed, then pulls the point in to 97.5 % of
// the half size. On a 1920 x 1080 canvas the point (1200, 100) is past the side only, so x = 1200
// goes to the left/right check and (936, 100) is returned.
engine::Vector2 UIUnitScript::PlaceOffScreen(UIUnitIdentScript& marker, engine::GameObject* unit, float x,
                                             float y, float W, float H) {
    const bool pastTopOrBottom = std::abs(y) >= H / 2, pastSide = std::abs(x) >= W / 2;
    if (pastTopOrBottom && pastSide)
        marker.CheckForCheveronCorner(x, y);
    else if (pastTopOrBottom)
        marker.CheckForCheveronTopBottom(y);
    else if (pastSide)
        marker.CheckForCheveronLeftRight(x);
    marker.OnOffScreen(unit);
    return engine::Vector2(std::clamp(x, -0.975f * W / 2, 0.975f * W / 2),
                           std::clamp(y, -0.975f * H / 2, 0.975f * H / 2));
}

void UIUnitScript::SetCanvasPosition(engine::Transform* marker, engine::Vector2 point) {
    // A marker without a RectTransform falls back to its local position, with z set to 0.
    if (auto* rect = engine::ComponentAs<engine::RectTransform>(marker))
        rect->SetAnchoredPosition(point);
    else if (marker)
        marker->SetLocalPosition(Vector3(point.x, point.y, 0));
}

void UIUnitScript::UpdatePosition() {
    // The canvas is looked up on first use and kept; as long as none is found, the search repeats
    // on each call.
    if (!CanvasRect) CanvasRect = FindCanvasRect();
    if (!CanvasRect || !m_MainCamera || !m_IdentMarker) return;
    const engine::Rect canvas = CanvasRect->rect();
    const float W = canvas.width, H = canvas.height;
    const Vector3 v = m_MainCamera->WorldToViewportPoint(transform()->position());
    // Viewport coordinates run from 0 to 1, while the marker is placed relative to the canvas
    // centre. On a 1920 x 1080 canvas the viewport point (0.75, 0.5) becomes (480, 0).
    engine::Vector2 p(v.x * W - W / 2, v.y * H - H / 2);
    // A point exactly on an edge counts as off screen, which matches the >= tests in
    // PlaceOffScreen, so at least one chevron check runs there.
    if (std::abs(p.x) < W / 2 && std::abs(p.y) < H / 2) {
        m_OnScreen = true;
        m_IdentMarker->OnOnScreen(gameObject());
    } else {
        m_OnScreen = false;
        p = PlaceOffScreen(*m_IdentMarker, gameObject(), p.x, p.y, W, H);
    }
    // Markers with "SAM" in their object name keep further from the top and bottom: at a canvas
    // height of 1080, y stays within -432 and 432.
    if (m_IdentMarkerRef->gameObject()->name().find("SAM") != std::string::npos)
        p.y = std::clamp(p.y, -0.8f * H / 2, 0.8f * H / 2);
    SetCanvasPosition(m_IdentMarkerRef.get(), p);
    if (m_HealthBarRef)
        m_HealthBarRef->SetLocalPosition(m_MainCamera->ViewportToScreenPoint(Vector3(v.x, v.y, 0)));
    // This overwrites, on each update of the position, the flag that the UIUnitIdentZone trigger
    // callbacks set.
    m_IdentMarker->m_InUnitIdentZone = MissionManagerScript::TransformWithinLevelConstraint(transform());
}

void UIUnitScript::CheckVisible() {
    if (!m_IdentMarker || !m_MainCameraTransform) return;
    const Vector3 toCamera = m_MainCameraTransform->position() - transform()->position();
    const float distance = toCamera.magnitude();
    // A unit at the camera's own position has no direction; the zero vector avoids a division by
    // zero.
    const Vector3 direction = distance > 0 ? toCamera / distance : Vector3::zero();
    const bool clear = !engine::Physics::Raycast(transform()->position(), direction, distance, m_LOSMask);
    // An off-screen unit counts as visible so that its edge indicator can show. On screen, the ray
    // to the camera must be clear of Building and Ground, and the unit must lie in front: the
    // direction points from unit to camera, so a dot product below -0.2 means within about 78
    // degrees of the view axis.
    const bool visible =
        !m_OnScreen || (clear && Vector3::Dot(m_MainCameraTransform->forward(), direction) < -0.2f);
    if (visible == m_Visible) return;
    m_Visible = visible;
    if (visible)
        m_IdentMarker->OnGainedLOS();
    else
        m_IdentMarker->OnLostLOS();
}

// Drops an emitter that was destroyed or deactivated while the unit was in its zone. Erasing
// invalidates the iterator, so the method returns after one removal and leaves further ones to
// later frames.
void UIUnitScript::CheckECMZoneEmitterDestruction() {
    for (auto it = ECMEmitters.begin(); it != ECMEmitters.end(); ++it) {
        if (*it && (*it)->activeInHierarchy()) continue;
        if (m_IdentMarker) m_IdentMarker->ECMZoneEmitterDestroyed();
        ECMEmitters.erase(it);
        return;
    }
}

void UIUnitScript::OnTriggerEnter(engine::Collider* other) {
    if (!m_IdentMarker || !other) return;
    engine::GameObject* zone = other->gameObject();
    if (zone->CompareTag("UIUnitIdentZone")) {
        m_IdentMarker->OnEnterUnitIdentZone();
        return;
    }
    if (!zone->CompareTag("ECMZone") && !m_ECMZoneEmitter) return;
    m_IdentMarker->OnEnterECMZone();
    // The zone's parent is recorded as the emitter, so that Update can notice when it disappears.
    if (!m_ECMZoneEmitter)
        if (engine::Transform* parent = zone->transform()->parent())
            ECMEmitters.emplace_back(parent->gameObject());
}

void UIUnitScript::OnTriggerExit(engine::Collider* other) {
    if (!m_IdentMarker || !other) return;
    engine::GameObject* zone = other->gameObject();
    if (zone->CompareTag("UIUnitIdentZone")) {
        m_IdentMarker->OnExitUnitIdentZone();
    } else if (zone->CompareTag("ECMZone")) {
        m_IdentMarker->OnExitECMZone();
        if (engine::Transform* parent = zone->transform()->parent()) {
            engine::GameObject* emitter = parent->gameObject();
            // Removes each entry of this emitter, since entering does not check for duplicates.
            std::erase_if(ECMEmitters, [emitter](const auto& e) { return e.get() == emitter; });
        }
    }
}

void UIUnitScript::OnDamageTaken(float healthPct) {
    if (m_IdentMarker) m_IdentMarker->OnDamageTaken(healthPct);
}

void UIUnitScript::OnChangedLayer(int) {
    // The marker's team is set again from the object as it is now; the layer passed in is not
    // used.
    InitTeam();
}

void UIUnitScript::HackerAction(bool active) {
    if (m_IdentMarker) m_IdentMarker->OnSetTeam(gameObject(), active);
}

void UIUnitScript::LaserDesignated(engine::Transform* target) {
    // The event carries the designated transform, and units that are not the target ignore it.
    if (m_IdentMarker && target == transform()) m_IdentMarker->SetLaserDesignatedIcon();
}

void UIUnitScript::OnMissionEnd(MissionManagerScript::MissionState) {
    // Switching the component off leads to OnDisable, which stops the sight test and hides the
    // marker.
    SetEnabled(false);
}

void UIUnitScript::SetReinforcementUnit() {
    if (m_IdentMarker) m_IdentMarker->SetAsReinforcement();
}

void UIUnitScript::SetSabotageUnit() {
    if (m_IdentMarker) m_IdentMarker->SetAsSabotage();
}

void UIUnitScript::OnEnterSniperFunctionality() {
    if (m_IdentMarker) m_IdentMarker->OnEnterSniperFunctionality();
}

void UIUnitScript::OnExitSniperFunctionality() {
    if (m_IdentMarker) m_IdentMarker->m_IsNotSniper = false;
}

// InvokeRepeating and CancelInvoke refer to CheckVisible by its registered name, so a rename must
// change those strings as well.
ENGINE_COMPONENT(UIUnitScript) {
    type.Field("m_IdentMarkerTemplate", &UIUnitScript::m_IdentMarkerTemplate)
        .Field("m_IdentMarkerRef", &UIUnitScript::m_IdentMarkerRef)
        .Field("m_HealthBarRef", &UIUnitScript::m_HealthBarRef)
        .Method("DisableBuildingReticle", &UIUnitScript::DisableBuildingReticle)
        .Method("CheckVisible", &UIUnitScript::CheckVisible)
        .Method("OnChangedLayer", &UIUnitScript::OnChangedLayer)
        .Method("SetReinforcementUnit", &UIUnitScript::SetReinforcementUnit)
        .Method("SetSabotageUnit", &UIUnitScript::SetSabotageUnit)
        .Method("OnEnterSniperFunctionality", &UIUnitScript::OnEnterSniperFunctionality)
        .Method("OnExitSniperFunctionality", &UIUnitScript::OnExitSniperFunctionality)
        // The sniper's weapon controller sends this spelling.
        .Method("OnEXitSniperFunctionality", &UIUnitScript::OnExitSniperFunctionality);
}
