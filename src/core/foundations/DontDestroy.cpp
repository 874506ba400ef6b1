/*
 * On its first frame, checks the running platform against the matching flag and, if that is set,
 * keeps the object across scene loads.
 */
#include "core/foundations/DontDestroy.h"

#include "engine/platform/Application.h"

void DontDestroy::Start() {
    using engine::RuntimePlatform;
    const RuntimePlatform p = engine::Application::platform();
    // Any other platform, such as a desktop, leaves this false whatever the flags.
    const bool keep = (p == RuntimePlatform::Android && onAndroid) ||
                      (p == RuntimePlatform::IPhonePlayer && onIOS) || (p == RuntimePlatform::tvOS && onTVOS);
    if (keep) DontDestroyOnLoad(gameObject());
}

ENGINE_COMPONENT(DontDestroy) {
    type.Field("onAndroid", &DontDestroy::onAndroid)
        .Field("onIOS", &DontDestroy::onIOS)
        .Field("onTVOS", &DontDestroy::onTVOS);
}
