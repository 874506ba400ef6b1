/*
 * Turns objects entering a collider into a counted trigger that runs a list of scene-set actions.
 * OnTriggerEnter filters what enters, Count decides whether this entry falls inside the active
 * window, and RunActions carries out the list with the entering object as the fallback or fixed
 * target of some actions. The count is kept across entries and is not reset here, so the window
 * passes once.
 */
#include "missions/MissionTriggerScript.h"

#include "combat/spawning/WaveSpawnerScript.h"
#include "combat/units/AITargetSelectionScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/Collider.h"

using MM = MessageManagerScript;

void MissionTriggerScript::Start() {
    // Entries arrive through OnTriggerEnter, so the collider is made a trigger whatever the scene
    // has set.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

void MissionTriggerScript::Count(engine::GameObject* triggerer) {
    m_TriggerCount += 1.0f;
    // The window excludes the threshold and includes the limit: with threshold 2 and limit 4, only
    // the third and fourth entries run the actions. Later entries still count but do nothing.
    if (m_TriggerCount <= m_TriggerCondition.m_TriggerThreshold ||
        m_TriggerCount > m_TriggerCondition.m_TriggerLimit)
        return;
    MM::SendTriggeredEvent(gameObject()->name());
    RunActions(triggerer);
}

void MissionTriggerScript::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* entering = other ? other->gameObject() : nullptr;
    if (!entering) return;
    // m_Layer is a bit mask, so an object on layer 16 needs bit 16 set, and its unit type must
    // share a flag with m_UnitType.
    if ((m_TriggerCondition.m_Layer & (1 << entering->layer())) != 0 &&
        (m_TriggerCondition.m_UnitType & TypeInfoScript::UnitTypeOf(entering)) > 0)
        Count(entering);
    // This test ignores the layer mask and unit types above, so the player's projectiles can count
    // even when those exclude them.
    if (m_TriggerCondition.m_CanTriggerByPlayerProjectile && entering->GetComponent<ProjectileScript>() &&
        entering->layer() == engine::LayerMask::NameToLayer("TeamHovrenProj"))
        Count(entering);
}

// Does nothing when the object already has the wanted state, so OnSetActive is sent only on a real
// change. The message goes out while the object is switched on: after activation, but before
// deactivation.
void MissionTriggerScript::SetObjectActive(engine::GameObject* target, bool active) {
    if (!target || target->activeSelf() == active) return;
    if (active) {
        target->SetActive(true);
        target->SendMessage("OnSetActive", true);
        return;
    }
    // Without this flag the object is switched off with no message.
    if (m_considerUnitsAsDead) target->SendMessage("OnSetActive", false);
    target->SetActive(false);
}

// Actions run in list order, so a later one sees the effects of earlier ones. SetInactive and
// SetLayer fall back to the triggerer when no reference is set; SetUnitType and
// ToggleAITargetSelect use the triggerer even if there is one.
void MissionTriggerScript::RunActions(engine::GameObject* triggerer) {
    for (const TriggerAction& a : m_TriggerActions) {
        engine::GameObject* reference = a.m_Reference ? a.m_Reference->gameObject() : nullptr;
        switch (a.m_Action) {
            case Action::None:
                break;
            case Action::SetActive:
                if (reference) SetObjectActive(reference, true);
                break;
            case Action::SetInactive:
                SetObjectActive(reference ? reference : triggerer, false);
                break;
            case Action::SetWaveSpawnerActive:
                if (auto* spawner = reference ? reference->GetComponent<WaveSpawnerScript>() : nullptr) {
                    // The spawner is marked active before its object is switched on and told to
                    // reset.
                    spawner->m_Active = true;
                    reference->SetActive(true);
                    reference->SendMessage("OnReset");
                }
                // Handled in addition to the reference, not instead of it. A spawner found by name
                // only gets m_Active raised; its object is neither switched on nor sent OnReset.
                if (!a.m_ReferenceByName.empty()) {
                    if (auto* named = engine::GameObject::Find(a.m_ReferenceByName)) {
                        if (auto* spawner = named->GetComponent<WaveSpawnerScript>())
                            spawner->m_Active = true;
                    } else {
                        engine::Debug::LogError(a.m_ReferenceByName +
                                                " wave not found!! or reference name is emtyp in " +
                                                gameObject()->name());
                    }
                }
                break;
            case Action::SetLayer:
                if (auto* target = reference ? reference : triggerer)
                    target->SetLayer(engine::LayerMask::NameToLayer(a.m_Parameter));
                break;
            case Action::SendMessage:
                if (reference) reference->BroadcastMessage(a.m_Parameter);
                break;
            case Action::ShowHUDMessage:
                MM::HUDMessageEvent({a.m_Parameter}, 6.0f, false, 5.0f);
                break;
            case Action::SetUnitType:
                if (auto* info = triggerer ? triggerer->GetComponent<TypeInfoScript>() : nullptr)
                    info->m_UnitType = a.m_unitType;
                break;
            case Action::ToggleAITargetSelect:
                if (auto* ai = triggerer ? triggerer->GetComponent<AITargetSelectionScript>() : nullptr)
                    ai->SetEnabled(!ai->enabled());
                break;
        }
    }
}

ENGINE_COMPONENT(MissionTriggerScript) {
    type.Field("m_TriggerCondition", &MissionTriggerScript::m_TriggerCondition)
        .Field("m_TriggerActions", &MissionTriggerScript::m_TriggerActions)
        .Field("m_considerUnitsAsDead", &MissionTriggerScript::m_considerUnitsAsDead);
}
