/*
 * Switches renderers on and off so that one level shows: each setter stores its value, then Apply
 * works out the level again.
 */
#include "engine/rendering/LODGroup.h"

#include "engine/Engine.h"
#include "engine/rendering/Renderer.h"

namespace engine {

void LODGroup::SetLODs(const std::vector<LOD>& lods) {
    m_lods = lods;
    Apply();
}

void LODGroup::ForceLOD(int index) {
    m_forced = index;
    Apply();
}

void LODGroup::SetEnabled(bool v) {
    m_enabled = v;
    Apply();
}

void LODGroup::Apply() {
    if (m_lods.empty()) {
        m_current = -1;
        return;
    }
    // With 3 levels, forcing 2 gives 2, while -1 or 3 gives 0.
    int level = m_forced >= 0 && m_forced < lodCount() ? m_forced : 0;
    m_current = m_enabled ? level : -1;
    if (!m_enabled) return;  // a disabled group leaves its renderers as they are
    for (int i = 0; i < lodCount(); ++i) {
        if (i == level) continue;
        for (auto& r : m_lods[i].renderers)
            if (r) r->SetEnabled(false);
    }
    // Runs after the disabling loop so that a renderer shared between levels ends up enabled.
    for (auto& r : m_lods[level].renderers)
        if (r) r->SetEnabled(true);
}

ENGINE_COMPONENT(LODGroup) {
    type.Base<Component>();
}

}  // namespace engine
