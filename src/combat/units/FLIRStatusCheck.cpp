#include "combat/units/FLIRStatusCheck.h"

#include "core/events/MessageManagerScript.h"

void FLIRStatusCheck::Awake() {
    FLIRMode = true;
    MessageManagerScript::PlayerFLIROnEventList.Subscribe(this, &FLIRStatusCheck::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Subscribe(this, &FLIRStatusCheck::OnFlirOff);
}

void FLIRStatusCheck::OnDestroy() {
    MessageManagerScript::PlayerFLIROnEventList.Unsubscribe(this, &FLIRStatusCheck::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Unsubscribe(this, &FLIRStatusCheck::OnFlirOff);
}

ENGINE_COMPONENT(FLIRStatusCheck) {}
