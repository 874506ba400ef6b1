/*
 * Asks a helper at start to deactivate this object after five seconds.
 */
#include "menu/devtools/Sample.h"

#include "core/foundations/binding/SceneObjectExtension.h"

ENGINE_COMPONENT(Sample) {}

void Sample::Start() {
    RuntarEngine::Extension::SceneObjectExtension::SetActiveIn(gameObject(), 5.0f, false);
}
