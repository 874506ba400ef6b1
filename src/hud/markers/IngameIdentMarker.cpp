/*
 * Drives a unit's marker in the world from components on the parent object. Awake caches those and
 * the bar's rest scale, OnEnable resets the bars and subscribes to damage, and Start picks the
 * team sprite and creates the optional screen marker. LateUpdate then refreshes the lock sprite,
 * lets the background bar catch up after a hit and, while the renderer is not visible, repositions
 * the screen marker on the canvas.
 */
#include "hud/markers/IngameIdentMarker.h"

#include <algorithm>

#include "combat/units/HealthScript.h"
#include "combat/weapons/LockedByWeaponScript.h"
#include "combat/weapons/TrackedByProjScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "hud/markers/UIUnitScript.h"
#include "missions/FindVIP.h"

using engine::Vector3;

// Null when this object has no parent, so the result is tested before use.
engine::GameObject* IngameIdentMarker::Unit() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void IngameIdentMarker::Awake() {
    if (engine::GameObject* unit = Unit()) {
        m_LockedByWeapon = unit->GetComponent<LockedByWeaponScript>();
        m_TrackedByProj = unit->GetComponent<TrackedByProjScript>();
        m_Health = unit->GetComponent<HealthScript>();
    }
    // Later widths are fractions of this rest scale; scaling the current width instead would
    // compound from hit to hit.
    if (m_Sprite_HealthBar) m_DefaultHealthBarScale = m_Sprite_HealthBar->transform()->localScale();
}

void IngameIdentMarker::OnEnable() {
    // Both bars take the front bar's rest scale, so a marker that is enabled again shows full
    // health until the next hit.
    for (auto* bar : {m_Sprite_HealthBar.get(), m_Sprite_HealthBarBG.get()})
        if (bar) bar->transform()->SetLocalScale(m_DefaultHealthBarScale);
    if (m_Health) m_Health->DamageTakenEventList.Subscribe(this, &IngameIdentMarker::OnDamageTaken);
}

void IngameIdentMarker::OnDisable() {
    if (m_Health) m_Health->DamageTakenEventList.Unsubscribe(this, &IngameIdentMarker::OnDamageTaken);
    if (m_IdentMarkerRef) Destroy(m_IdentMarkerRef.get());
}

void IngameIdentMarker::Start() {
    engine::GameObject* unit = Unit();
    // A unit on neither layer leaves both team sprites as they were set up.
    if (unit && unit->layer() == engine::LayerMask::NameToLayer("TeamAlly")) {
        if (m_Sprite_Ally) m_Sprite_Ally->SetActive(true);
        if (auto* r = m_Sprite_HealthBar ? m_Sprite_HealthBar->GetComponent<engine::Renderer>() : nullptr)
            if (engine::Material* m = r->material()) m->SetColor("_EmisColor", engine::Color(0, 1, 0, 1));
    } else if (unit && unit->layer() == engine::LayerMask::NameToLayer("TeamEnemy")) {
        if (m_Sprite_Enemy) m_Sprite_Enemy->SetActive(true);
    }
    if (!m_UseOffScrIdent) return;
    if (m_IdentMarkerTemplate) {
        m_IdentMarkerRef = engine::Instantiate(m_IdentMarkerTemplate.get());
        m_IdentMarker = m_IdentMarkerRef->GetComponent<UIUnitIdentScript>();
    }
    if (auto* info = GetComponent<TypeInfoScript>()) {
        // In a find-the-target mission the screen marker stays as made.
        if (FindVIP::m_isFindVIPMission) return;
        if (m_IdentMarker && gameObject()->layer() != engine::LayerMask::NameToLayer("TeamAlly") &&
            info->m_UnitType == TypeInfoScript::UnitType::VIP)
            m_IdentMarker->SetChallengeTarget();
    }
    // The team is chosen before the marker is activated, so it does not appear without its team
    // images settled.
    if (m_IdentMarker) {
        m_IdentMarker->OnSetTeam(unit);
        m_IdentMarkerRef->SetActive(true);
    }
}

void IngameIdentMarker::LateUpdate() {
    const bool locked = (m_LockedByWeapon && m_LockedByWeapon->m_LockedByWeapon) ||
                        (m_TrackedByProj && m_TrackedByProj->IsTracked());
    // Either source is enough for a lock, and the sprite is touched only when the combined result
    // changes.
    if (locked != m_IsLockedOn && m_Sprite_Locked) m_Sprite_Locked->SetActive(locked);
    m_IsLockedOn = locked;
    // Once the hold set by OnDamageTaken is over, the background closes a share of its gap to the
    // front bar each frame. At 0.02 s per frame the share is 5 * 0.02 = 0.1, so a gap of 0.5
    // becomes 0.45. Without the clamp a frame longer than 0.2 s would overshoot.
    if (engine::Time::time() > m_ScaleWaitTime && m_Sprite_HealthBar && m_Sprite_HealthBarBG) {
        engine::Transform* bg = m_Sprite_HealthBarBG->transform();
        bg->SetLocalScale(Vector3::Lerp(bg->localScale(), m_Sprite_HealthBar->transform()->localScale(),
                                        std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f)));
    }
    if (!m_UseOffScrIdent) return;
    // The renderer is an assigned field and may sit on another object, so its state is polled and
    // the handlers are called on a change. With no renderer the unit counts as not visible and the
    // screen marker is used.
    const bool visible = m_renderer && m_renderer->isVisible();
    if (visible != m_IsVisible) {
        if (visible)
            OnBecameVisible();
        else
            OnBecameInvisible();
    }
    if (!m_IsVisible && engine::Camera::main() && m_IdentMarker) UpdateOffscreenIdent();
}

void IngameIdentMarker::OnBecameVisible() {
    if (!m_UseOffScrIdent) return;
    m_IsVisible = true;
    if (!m_IdentMarker) return;
    m_IdentMarker->m_DesiredLOSAlpha = 0.0f;
    m_IdentMarker->gameObject()->SetActive(false);
}

void IngameIdentMarker::OnBecameInvisible() {
    if (!m_UseOffScrIdent) return;
    m_IsVisible = false;
    if (!m_IdentMarker) return;
    m_IdentMarker->gameObject()->SetActive(true);
    // This is an upper limit: the marker's own TargetAlpha may lower it, for example by distance.
    m_IdentMarker->m_DesiredLOSAlpha = 1.0f;
}

void IngameIdentMarker::UpdateOffscreenIdent() {
    // Looked up on first need, and again for as long as none is found.
    if (!CanvasRect) CanvasRect = UIUnitScript::FindCanvasRect();
    engine::Camera* camera = engine::Camera::main();
    if (!CanvasRect || !camera || !m_IdentMarker) return;
    const float W = CanvasRect->rect().width, H = CanvasRect->rect().height;
    // Viewport coordinates run from 0 to 1 from the bottom left corner, while the canvas position
    // is measured from the centre. On a canvas 1920 wide, v.x = 0.75 gives 1440 - 960 = 480.
    const Vector3 v = camera->WorldToViewportPoint(transform()->position());
    const engine::Vector2 p =
        UIUnitScript::PlaceOffScreen(*m_IdentMarker, Unit(), v.x * W - W / 2, v.y * H - H / 2, W, H);
    UIUnitScript::SetCanvasPosition(m_IdentMarkerRef->transform(), p);
}

void IngameIdentMarker::OnDamageTaken(float healthPct) {
    // Each hit restarts the 0.3 s hold, so during a burst the background keeps its width and shows
    // the combined loss.
    m_ScaleWaitTime = engine::Time::time() + 0.3f;
    if (healthPct >= 1.0f || !m_Sprite_HealthBar) return;
    m_HealthBarPct = healthPct;
    m_Sprite_HealthBar->transform()->SetLocalScale(
        Vector3(m_DefaultHealthBarScale.x * healthPct, m_DefaultHealthBarScale.y, m_DefaultHealthBarScale.z));
}

ENGINE_COMPONENT(IngameIdentMarker) {
    type.Field("m_Sprite_Ally", &IngameIdentMarker::m_Sprite_Ally)
        .Field("m_Sprite_Locked", &IngameIdentMarker::m_Sprite_Locked)
        .Field("m_Sprite_Enemy", &IngameIdentMarker::m_Sprite_Enemy)
        .Field("m_Sprite_HealthBar", &IngameIdentMarker::m_Sprite_HealthBar)
        .Field("m_Sprite_HealthBarBG", &IngameIdentMarker::m_Sprite_HealthBarBG)
        .Field("m_IdentMarkerTemplate", &IngameIdentMarker::m_IdentMarkerTemplate)
        .Field("m_renderer", &IngameIdentMarker::m_renderer)
        .Field("m_UseOffScrIdent", &IngameIdentMarker::m_UseOffScrIdent);
}
