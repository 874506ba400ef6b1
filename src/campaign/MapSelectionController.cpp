/*
 * Registers the screen type with its base and adds no fields.
 */
#include "campaign/MapSelectionController.h"

ENGINE_COMPONENT(MapSelectionController) {
    type.Base<BaseUIController>();
}
