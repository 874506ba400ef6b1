#include "pvp_screens/PlayerBaseUIController.h"

void PlayerBaseUIController::Awake() {
    if (s_instance && s_instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void PlayerBaseUIController::OnDestroy() {
    if (s_instance.get() == this) s_instance = nullptr;
}

ENGINE_COMPONENT(PlayerBaseUIController) {
    type.Field("UIAnimationData", &PlayerBaseUIController::UIAnimationData);
}
