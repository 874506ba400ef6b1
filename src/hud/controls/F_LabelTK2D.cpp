/*
 * Registers the label with the engine's text element as its base.
 */
#include "hud/controls/F_LabelTK2D.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(F_LabelTK2D) {
    type.Base<engine::Text>();
}
