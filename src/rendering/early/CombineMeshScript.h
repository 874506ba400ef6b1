#pragma once
#include "engine/Engine.h"

namespace EarlyScripts {

/// Merges the meshes of its children into its own mesh filter on its first frame, once per object, and
/// removes the children.
class CombineMeshScript : public engine::Behaviour {
public:
    void Start() override;
    void CombineMeshes();

private:
    bool m_Combined = false;
};

}  // namespace EarlyScripts
