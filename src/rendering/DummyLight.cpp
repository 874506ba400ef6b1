/*
 * Publishes the light once at start, so turning the object or changing its colour later does not
 * reach the shaders.
 */
#include "rendering/DummyLight.h"

#include "engine/rendering/Shader.h"

void DummyLight::Start() {
    const engine::Vector3 f = transform()->forward();
    engine::Shader::SetGlobalVector("_DummyLightDir", engine::Vector4(f.x, f.y, f.z, 0.0f));
    // Maps byte channels to the 0 to 1 range and scales them: 255 gives 1.0 at Brightness 1 and
    // 2.0 at Brightness 2.
    const float k = Brightness / 255.0f;
    engine::Shader::SetGlobalVector("_DummyLightColor", engine::Vector4(LightColor.r * k, LightColor.g * k,
                                                                        LightColor.b * k, LightColor.a * k));
}

ENGINE_COMPONENT(DummyLight) {
    type.Field("Brightness", &DummyLight::Brightness);
}
