/*
 * Registers three shadow objects and a method that switches them together.
 */
#include "arsenal/UI3DVehicle.h"

ENGINE_COMPONENT(UI3DVehicle) {
    type.Field("m_ShadowSocket", &UI3DVehicle::m_ShadowSocket);
    type.Field("m_leftPropellerShadow", &UI3DVehicle::m_leftPropellerShadow);
    type.Field("m_rightPropellerShadow", &UI3DVehicle::m_rightPropellerShadow);
    type.Method("HideShadow", &UI3DVehicle::HideShadow);
}

// Passing true deactivates the shadows. Unassigned ones are skipped, so a model need not have all
// three.
void UI3DVehicle::HideShadow(bool hide) {
    for (auto* shadow : {m_ShadowSocket.get(), m_leftPropellerShadow.get(), m_rightPropellerShadow.get()})
        if (shadow) shadow->SetActive(!hide);
}
