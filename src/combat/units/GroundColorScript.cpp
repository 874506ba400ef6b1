/*
 * Switches the ground between normal and thermal view by writing 1 or 0 to one material float.
 * Awake gathers the renderers before it subscribes, so the list is filled when the first event
 * arrives.
 */
#include "combat/units/GroundColorScript.h"

#include "core/events/MessageManagerScript.h"

void GroundColorScript::Awake() {
    m_RendererList.clear();
    // Children of an object being activated are not active yet when it is created, so take them all.
    for (auto* renderer : GetComponentsInChildren<engine::MeshRenderer>(true))
        m_RendererList.emplace_back(renderer);
    MessageManagerScript::PlayerFLIROnEventList.Subscribe(this, &GroundColorScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Subscribe(this, &GroundColorScript::OnFlirOff);
}

void GroundColorScript::OnDestroy() {
    MessageManagerScript::PlayerFLIROnEventList.Unsubscribe(this, &GroundColorScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Unsubscribe(this, &GroundColorScript::OnFlirOff);
}

void GroundColorScript::SetActiveFlag(float value) {
    // Writing to the shared material affects every renderer that uses it; destroyed renderers and
    // empty material slots are passed over.
    for (const auto& renderer : m_RendererList)
        if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->SetFloat("_Active", value);
}

ENGINE_COMPONENT(GroundColorScript) {}
