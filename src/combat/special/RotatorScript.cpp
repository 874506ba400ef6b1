#include "combat/special/RotatorScript.h"

// Per frame, not per second: the turn rate follows the frame rate.
void RotatorScript::Update() {
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + RotateAmount);
}

ENGINE_COMPONENT(RotatorScript) {
    type.Field("RotateAmount", &RotatorScript::RotateAmount);
}
