/*
 * Waits for the end event of the cinematic camera effect, then lowers the text group's alpha on
 * each update and destroys the object at zero; both subscriptions end in OnDestroy.
 */
#include "missions/ObjectiveAnimator.h"

#include "core/events/MessageManagerScript.h"
#include "engine/ui/CanvasGroup.h"

using MM = MessageManagerScript;

void ObjectiveAnimator::Start() {
    MM::CinematicCameraStartEffectEvent.Subscribe(this, &ObjectiveAnimator::OnEffectStart);
    MM::CinematicCameraEndEffectEvent.Subscribe(this, &ObjectiveAnimator::OnEffectEnd);
    m_TextGroup = GetComponent<engine::CanvasGroup>();
}

void ObjectiveAnimator::Update() {
    if (!m_StartMovement || !m_TextGroup) return;
    // The step is per update, not per second: from alpha 1 the fade takes about 50 updates.
    m_TextGroup->alpha -= 0.02f;
    if (m_TextGroup->alpha <= 0.0f) Destroy(gameObject());
}

void ObjectiveAnimator::OnDestroy() {
    MM::CinematicCameraStartEffectEvent.Unsubscribe(this, &ObjectiveAnimator::OnEffectStart);
    MM::CinematicCameraEndEffectEvent.Unsubscribe(this, &ObjectiveAnimator::OnEffectEnd);
}

ENGINE_COMPONENT(ObjectiveAnimator) {}
