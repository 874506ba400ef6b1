/*
 * Forwards a text to the engine's log at the level its type selects; types besides Warning and
 * Error, Max included, go out as plain messages once the build and platform check has passed.
 */
#include "plugins/foundation/KV_ExternDeclarations.h"

#include "engine/Debug.h"
#include "engine/platform/Application.h"

namespace KVPlugins {

void KV_ExternDeclarations::NativeLog(const std::string& text, LogType type) {
    if (!engine::Application::isDebugBuild() ||
        engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        return;
    switch (type) {
        case LogType::Warning:
            engine::Debug::LogWarning(text);
            break;
        case LogType::Error:
            engine::Debug::LogError(text);
            break;
        default:
            engine::Debug::Log(text);
            break;
    }
}

}  // namespace KVPlugins
