#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/rendering/LOD.h"

namespace engine {

/// Levels of detail of an object: the renderers of the chosen level are enabled, the others'
/// disabled. Headless there is no screen coverage, so the level is the forced one (ForceLOD) or level 0.
class LODGroup : public Component {
public:
    std::vector<LOD> GetLODs() const { return m_lods; }
    void SetLODs(const std::vector<LOD>& lods);
    int lodCount() const { return static_cast<int>(m_lods.size()); }
    /// -1 lets the group choose again (level 0 here).
    void ForceLOD(int index);
    int currentLOD() const { return m_current; }
    float size() const { return m_size; }
    void SetSize(float s) { m_size = s; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool v);
    void RecalculateBounds() {}

private:
    void Apply();
    std::vector<LOD> m_lods;
    int m_forced = -1;
    int m_current = -1;
    float m_size = 1.0f;
    bool m_enabled = true;
};

}  // namespace engine
