/*
 * Plays one voice event when the chosen condition occurs. Each engine callback compares
 * m_voCondition with its own case, so a trigger answers to a single kind of event, and None
 * answers to nothing. Deaths come through a message list that is joined while the component is
 * enabled, so a disabled trigger misses them.
 */
#include "missions/VOTrigger.h"

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"

void VOTrigger::OnEnable() {
    MessageManagerScript::SceneObjectDiedEventList.Subscribe(this, &VOTrigger::OnUnitDied);
    if (m_voCondition == eTriggerBox::Enabled) PlayVO();
}

void VOTrigger::OnDisable() {
    MessageManagerScript::SceneObjectDiedEventList.Unsubscribe(this, &VOTrigger::OnUnitDied);
    if (m_voCondition == eTriggerBox::Disabled) PlayVO();
}

void VOTrigger::OnDestroy() {
    if (m_voCondition == eTriggerBox::Destroyed) PlayVO();
}

void VOTrigger::OnTriggerEnter(engine::Collider*) {
    if (m_voCondition == eTriggerBox::TriggerEntered) PlayVO();
}

void VOTrigger::OnCollisionEnter(const engine::Collision&) {
    if (m_voCondition == eTriggerBox::CollisionEntered) PlayVO();
}

void VOTrigger::OnUnitDied(engine::GameObject* unit, engine::GameObject*) {
    // The list reports deaths of other objects too, so the unit is compared with this trigger's
    // own object.
    if (m_voCondition == eTriggerBox::OnKilled && unit == gameObject()) PlayVO();
}

void VOTrigger::PlayVO() {
    // The routine runs on the audio service, which outlives a trigger that is going away.
    if (auto* audio = AudioController::Instance())
        audio->StartCoroutine(audio->NotifySpedicalVOEventRoutine(m_voEventPrefix));
}

ENGINE_COMPONENT(VOTrigger) {
    type.Field("m_voCondition", &VOTrigger::m_voCondition)
        .Field("m_voEventPrefix", &VOTrigger::m_voEventPrefix)
        .Method("PlayVO", &VOTrigger::PlayVO);
}
