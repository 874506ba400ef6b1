/*
 * Marks its object once, in Start, to outlive scene loads.
 */
#include "core/foundations/DontDestroyComponent.h"

void DontDestroyComponent::Start() {
    DontDestroyOnLoad(gameObject());
}

ENGINE_COMPONENT(DontDestroyComponent) {}
