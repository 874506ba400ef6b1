/*
 * Registers the colour component with FlirColorScript as its base, adding no fields.
 */
#include "combat/special/UnitColorScipt.h"

ENGINE_COMPONENT(UnitColorScipt) {
    type.Base<FlirColorScript>();
}
