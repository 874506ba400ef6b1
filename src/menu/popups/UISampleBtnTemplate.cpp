/*
 * Registers the template's button, text and image references with the engine under their member
 * names.
 */
#include "menu/popups/UISampleBtnTemplate.h"

ENGINE_COMPONENT(UISampleBtnTemplate) {
    type.Field("m_btnnref", &UISampleBtnTemplate::m_btnnref);
    type.Field("m_btnChildTextref", &UISampleBtnTemplate::m_btnChildTextref);
    type.Field("m_btnChildImageref", &UISampleBtnTemplate::m_btnChildImageref);
}
