/*
 * Registers three data fields with the engine; m_rect is left out.
 */
#include "menu/devtools/MouseScript.h"

ENGINE_COMPONENT(MouseScript) {
    type.Field("m_tvPointer", &MouseScript::m_tvPointer);
    type.Field("m_cursor", &MouseScript::m_cursor);
    type.Field("m_size", &MouseScript::m_size);
}
