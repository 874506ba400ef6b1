/*
 * Alternates a dazzle effect between on and off with a single timer, announcing each change
 * through DazzlerEvent. DazzleBy names the object holding the effect, and both Update and Release
 * stand back while another object holds it.
 */
#include "combat/special/DazzlerFunctionality.h"

#include "combat/units/AITargetSelectionScript.h"
#include "core/events/MessageManagerScript.h"

void DazzlerFunctionality::Start() {
    StartTime = 0.0f;
    RefAITargetSelectionScript = GetComponent<AITargetSelectionScript>();
}

void DazzlerFunctionality::Release() {
    // An empty DazzleBy passes too, so disabling or destroying an idle dazzler also sends the off
    // event.
    if (DazzleBy && DazzleBy.get() != gameObject()) return;
    DazzlerActivated = false;
    MessageManagerScript::DazzlerEvent(false, 1.0f);
    DazzleBy = {};
}

void DazzlerFunctionality::OnDisable() {
    Release();
}
void DazzlerFunctionality::OnDestroy() {
    Release();
}

void DazzlerFunctionality::Update() {
    if (DazzleBy && DazzleBy.get() != gameObject()) return;
    const bool inView = RefAITargetSelectionScript && RefAITargetSelectionScript->WithinCameraConstraint();
    // An active dazzle runs its full m_DazzlerWaitTime even when the unit leaves view; a new one
    // starts only in view.
    if (DazzlerActivated || !inView) {
        if (StartTime > m_DazzlerWaitTime) {
            DazzlerActivated = false;
            StartTime = 0.0f;
            MessageManagerScript::DazzlerEvent(false, 1.0f);
            DazzleBy = {};
            return;
        }
    } else if (StartTime > m_RateOffire) {
        DazzlerActivated = true;
        StartTime = 0.0f;
        // The setting is a percentage: 40 is sent as 0.4, and switching off sends 1.
        MessageManagerScript::DazzlerEvent(true, m_DragReductionSpeed / 100.0f);
        DazzleBy = gameObject();
        return;
    }
    StartTime += engine::Time::deltaTime();
}

ENGINE_COMPONENT(DazzlerFunctionality) {
    type.Field("m_RateOffire", &DazzlerFunctionality::m_RateOffire)
        .Field("m_DazzlerWaitTime", &DazzlerFunctionality::m_DazzlerWaitTime)
        .Field("m_DragReductionSpeed", &DazzlerFunctionality::m_DragReductionSpeed);
}
