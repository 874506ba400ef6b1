/*
 * Adds 0.0005 per physics step, so the clock wraps after about 2000 steps.
 */
#include "rendering/CShaderTime.h"

#include <cmath>

#include "engine/rendering/Shader.h"

void CShaderTime::FixedUpdate() {
    fTime = std::fmod(fTime + 0.0005f, 1.0f);
    engine::Shader::SetGlobalFloat("_ShaderTime", fTime);
}

ENGINE_COMPONENT(CShaderTime) {
    type.Field("fTime", &CShaderTime::fTime);
}
