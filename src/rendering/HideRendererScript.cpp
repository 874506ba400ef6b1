/*
 * Disables the renderer once in Start; the object itself stays active.
 */
#include "rendering/HideRendererScript.h"

#include "engine/rendering/Renderer.h"

void HideRendererScript::Start() {
    if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(false);
}

ENGINE_COMPONENT(HideRendererScript) {}
