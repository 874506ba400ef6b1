/*
 * Turns a readable texture to grey in place, keeping its alpha, and hands it to the materials
 * below this object. Without a readable texture it logs an error and changes nothing.
 */
#include "combat/units/IRDualTexture.h"

#include "engine/rendering/Renderer.h"

void IRDualTexture::Start() {
    if (!MainTexture || !MainTexture->isReadable()) {
        engine::Debug::LogError("IRDualTexture on " + gameObject()->name() + ": no readable main texture");
        return;
    }
    auto pixels = MainTexture->GetPixels();
    for (auto& pixel : pixels) {
        const float grey = pixel.grayscale();
        pixel = engine::Color(grey, grey, grey, pixel.a);
    }
    MainTexture->SetPixels(pixels);
    // SetPixels changes only the copy in memory; Apply uploads it for rendering.
    MainTexture->Apply();
    for (auto* renderer : GetComponentsInChildren<engine::Renderer>())
        if (auto* material = renderer->material()) material->SetTexture("_IRTex", MainTexture.get());
}

ENGINE_COMPONENT(IRDualTexture) {
    type.Field("MainTexture", &IRDualTexture::MainTexture);
}
