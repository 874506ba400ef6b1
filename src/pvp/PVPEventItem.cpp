/*
 * Exposes the row's fields and handlers to the engine and to data binding, and switches on the
 * level-up effect when the row slides in.
 */
#include "pvp/PVPEventItem.h"

#include "core/foundations/binding/BindableType.h"
#include "pvp_screens/EventSubItem.h"

ENGINE_COMPONENT(PVPEventItem) {
    type.Field("targetVP", &PVPEventItem::targetVP)
        .Field("userVP", &PVPEventItem::userVP)
        .Field("showStatus", &PVPEventItem::showStatus)
        .Field("m_vfxForLevelUp", &PVPEventItem::m_vfxForLevelUp);
    type.Method("OnSlideIn", &PVPEventItem::OnSlideIn);
    type.Method("OnClaim", &PVPEventItem::OnClaim);
}

// Binding also gets acheived, which the component list leaves out because Refresh recomputes it
// from the two point values.
BINDABLE_TYPE(PVPEventItem) {
    type.Field("targetVP", &PVPEventItem::targetVP)
        .Field("userVP", &PVPEventItem::userVP)
        .Field("showStatus", &PVPEventItem::showStatus)
        .Field("acheived", &PVPEventItem::acheived);
}

void PVPEventItem::OnSlideIn() {
    if (auto* vfx = m_vfxForLevelUp.get()) vfx->SetActive(true);
}
