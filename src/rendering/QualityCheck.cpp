#include "rendering/QualityCheck.h"

#include "engine/rendering/Shader.h"

void QualityCheck::ChangeQualitySettings(int quality) {
    switch (quality) {
        case LOW:
            engine::Shader::SetGlobalMaximumLOD(200);
            break;
        case MEDIUM:
            engine::Shader::SetGlobalMaximumLOD(300);
            break;
        case HIGH:
            engine::Shader::SetGlobalMaximumLOD(500);
            break;
        default:
            break;
    }
}
