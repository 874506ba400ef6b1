/*
 * Hides its own object once, a set delay after Start; the object is deactivated, not destroyed.
 */
#include "rendering/RemoveJerkwithBlackbg.h"

void RemoveJerkwithBlackbg::Start() {
    engine::Debug::Log("######################## Starting bg countdown");
    // Invoke finds its method by this string, so a rename of DeleteBg must change it here and in
    // the registration.
    Invoke("DeleteBg", timeinseconds);
}

void RemoveJerkwithBlackbg::DeleteBg() {
    engine::Debug::Log("######################## remove bg");
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(RemoveJerkwithBlackbg) {
    type.Field("timeinseconds", &RemoveJerkwithBlackbg::timeinseconds)
        .Method("DeleteBg", &RemoveJerkwithBlackbg::DeleteBg);
}
