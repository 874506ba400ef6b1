/*
 * Records which shot is tracking this unit and, when a layer name is set, moves the unit to that
 * layer until it is disabled.
 */
#include "combat/weapons/TrackedByProjScript.h"

void TrackedByProjScript::OnTrackedByProj(engine::GameObject* shot) {
    if (!m_LayerSwitchName.empty()) {
        const int layer = engine::LayerMask::NameToLayer(m_LayerSwitchName);
        if (layer >= 0) gameObject()->SetLayer(layer);
    }
    m_TrackingProj = shot;
}

void TrackedByProjScript::OnEndTrackedByProj(engine::GameObject* shot) {
    // Only the recorded shot may end the tracking; a late call from an earlier one must not clear
    // its successor.
    if (m_TrackingProj.get() == shot) m_TrackingProj = nullptr;
}

ENGINE_COMPONENT(TrackedByProjScript) {
    type.Field("m_LayerSwitchName", &TrackedByProjScript::m_LayerSwitchName)
        .Method("OnTrackedByProj", &TrackedByProjScript::OnTrackedByProj)
        .Method("OnEndTrackedByProj", &TrackedByProjScript::OnEndTrackedByProj);
}
