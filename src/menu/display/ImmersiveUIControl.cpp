/*
 * Asks the Android plug-in for immersive mode when first woken, and again when the app resumes or
 * regains focus.
 */
#include "menu/display/ImmersiveUIControl.h"

#include "plugins/foundation/AndroidNativeManager.h"
#include "services/AndroidDevice.h"

ENGINE_COMPONENT(ImmersiveUIControl) {}

void ImmersiveUIControl::Awake() {
    // The flag is static, so a second copy stops here: it is not kept across scenes and does not
    // repeat the request.
    if (isInstantiated) return;
    isInstantiated = true;
    DontDestroyOnLoad(gameObject());
    InitImmersiveMode();
}

void ImmersiveUIControl::OnApplicationPause(bool paused) {
    if (!paused) InitImmersiveMode();
}

void ImmersiveUIControl::OnApplicationFocus(bool focused) {
    if (focused) InitImmersiveMode();
}

void ImmersiveUIControl::InitImmersiveMode() {
    using KVPlugins::AndroidNativeManager;
    const auto activity = AndroidNativeManager::GetContextForAndroid();
    // The plug-in call takes the activity as its argument, so without one it is not made.
    if (!activity) {
        engine::Debug::LogError("ImmersiveUIControl: the player class was null");
        return;
    }
    AndroidNativeManager::CallStatic(services::AndroidDevice::kImmersiveModeClass, "onInitImmersive",
                                     {*activity});
}
