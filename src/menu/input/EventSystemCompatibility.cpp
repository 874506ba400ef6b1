/*
 * The swap happens once, at Start. Each half is skipped when its module is not on this object, so
 * an object with only one of them still works.
 */
#include "menu/input/EventSystemCompatibility.h"

#include "engine/ui/RemoteTouchInputModule.h"
#include "engine/ui/StandardInputModule.h"

ENGINE_COMPONENT(EventSystemCompatibility) {}

void EventSystemCompatibility::Start() {
    if (auto* standard = GetComponent<engine::StandardInputModule>()) {
        standard->SetEnabled(true);
        standard->forceModuleActive = true;
    }
    if (auto* touch = GetComponent<engine::RemoteTouchInputModule>()) touch->SetEnabled(false);
}
