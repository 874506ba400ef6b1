/*
 * Registers the two last-input fields with the engine under their names.
 */
#include "combat/hovren/InputInterfaceHandler.h"

ENGINE_COMPONENT(InputInterfaceHandler) {
    type.Field("m_lastPressedBtn", &InputInterfaceHandler::m_lastPressedBtn)
        .Field("m_lasPressedControllerBtn", &InputInterfaceHandler::m_lasPressedControllerBtn);
}
