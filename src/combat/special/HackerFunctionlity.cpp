/*
 * Alternates between waiting and hacking on one clock, StartTime, which restarts at each switch.
 * HackedBy is shared by all hackers: while another object holds it, Update returns early, so this
 * one's clock stands still as well.
 */
#include "combat/special/HackerFunctionlity.h"

#include "combat/units/AITargetSelectionScript.h"
#include "core/events/MessageManagerScript.h"

void HackerFunctionlity::Start() {
    StartTime = 0.0f;
    RefAITargetSelectionScript = GetComponent<AITargetSelectionScript>();
}

void HackerFunctionlity::Release() {
    // Without this test, disabling an idle hacker would end the hack of another one.
    if (HackedBy && HackedBy.get() != gameObject()) return;
    HackerActivated = false;
    MessageManagerScript::HackerEvent(false);
    HackedBy = {};
}

void HackerFunctionlity::OnDisable() {
    Release();
}
void HackerFunctionlity::OnDestroy() {
    Release();
}

void HackerFunctionlity::Update() {
    if (HackedBy && HackedBy.get() != gameObject()) return;
    if (HackerActivated) {
        // The test comes before the frame's time is added: with frames of 0.5 s and an effect time
        // of 5, StartTime reads 5.5 on the twelfth update after the start, and the hack ends
        // there.
        if (StartTime > m_HackerEffectTime) {
            HackerActivated = false;
            StartTime = 0.0f;
            MessageManagerScript::HackerEvent(false);
            HackedBy = {};
            return;
        }
    } else if (StartTime > m_RateOffire && RefAITargetSelectionScript &&
               RefAITargetSelectionScript->WithinCameraConstraint()) {
        HackerActivated = true;
        StartTime = 0.0f;
        MessageManagerScript::HackerEvent(true);
        HackedBy = gameObject();
        return;
    }
    StartTime += engine::Time::deltaTime();
}

ENGINE_COMPONENT(HackerFunctionlity) {
    type.Field("m_RateOffire", &HackerFunctionlity::m_RateOffire)
        .Field("m_HackerEffectTime", &HackerFunctionlity::m_HackerEffectTime);
}
