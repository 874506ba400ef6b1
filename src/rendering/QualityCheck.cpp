/*
 * Applies the device classification once at start-up, then lets a numeric choice replace the
 * shader limit. Awake passes the level computed by QualityLevel to the engine, then sets the
 * resolution and frame rate.
 */
#include "rendering/QualityCheck.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "rendering/QualityLevel.h"
#include "rendering/ResolutionManager.h"

void QualityCheck::Awake() {
    // Must come first: it computes m_iShaderLODLevel, which otherwise still holds its default of
    // 500.
    QualityLevel::Initialize();
    engine::Shader::SetGlobalMaximumLOD(QualityLevel::m_iShaderLODLevel);
    engine::Debug::Log("Current Quality Settings: " + std::to_string(QualityLevel::m_iQualityLevel));
    engine::Debug::Log("Shader LOD: " + std::to_string(engine::Shader::globalMaximumLOD()));
    ResolutionManager::SetLowResolution();
    engine::Application::SetTargetFrameRate(30);
    engine::Debug::Log("Quality preset: " + std::to_string(engine::QualitySettings::GetQualityLevel()) +
                       ", resolution " + std::to_string(engine::Screen::width()) + "x" +
                       std::to_string(engine::Screen::height()));
}

// Changes just the engine's limit: after a call with 2 the limit is 300, while CurrentQuality and
// QualityLevel::m_iShaderLODLevel keep their values.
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

ENGINE_COMPONENT(QualityCheck) {}
