/*
 * Draws the mesh at once with the object's position, rotation and scale; without a mesh it does
 * nothing.
 */
#include "rendering/VolumetricCloudsRenderer.h"

#include "engine/rendering/Graphics.h"

void VolumetricCloudsRenderer::Render() {
    if (!mf) return;
    const auto* t = transform();
    // The scale is the local one, so scaling a parent does not change the size drawn here.
    engine::Graphics::DrawMeshNow(mf.get(),
                                  engine::Matrix4x4::TRS(t->position(), t->rotation(), t->localScale()));
}

ENGINE_COMPONENT(VolumetricCloudsRenderer) {
    type.Field("mf", &VolumetricCloudsRenderer::mf).Method("Render", &VolumetricCloudsRenderer::Render);
}
