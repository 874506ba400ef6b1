/*
 * Registers the input module base and two concrete modules with the component system. Both
 * concrete types name InputModule as their base, which is where forceModuleActive is registered,
 * so they do not list it again.
 */
#include "engine/ui/InputModule.h"

#include "engine/content/FieldCodec.h"
#include "engine/ui/RemoteTouchInputModule.h"
#include "engine/ui/StandardInputModule.h"

namespace engine {

ENGINE_COMPONENT(InputModule) {
    type.Base<UIBehaviour>().Field("forceModuleActive", &InputModule::forceModuleActive);
}

ENGINE_COMPONENT(StandardInputModule) {
    type.Base<InputModule>();
}

ENGINE_COMPONENT(RemoteTouchInputModule) {
    type.Base<InputModule>()
        .Field("submitButton", &RemoteTouchInputModule::submitButton)
        .Field("lastSubmit", &RemoteTouchInputModule::lastSubmit)
        .Field("submit", &RemoteTouchInputModule::submit)
        .Field("hasPointer", &RemoteTouchInputModule::hasPointer);
}

}  // namespace engine
