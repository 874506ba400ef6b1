/*
 * Collects every child mesh with its world matrix, destroys the direct children, then has the
 * object's own filter build one mesh from the collected parts.
 */
#include "rendering/early/CombineMeshScript.h"

#include <vector>

#include "engine/rendering/CombineInstance.h"
#include "engine/rendering/MeshFilter.h"

namespace EarlyScripts {

void CombineMeshScript::Start() {
    CombineMeshes();
}

void CombineMeshScript::CombineMeshes() {
    // The flag is set before any work, so a second call, from Start or from outside, returns at
    // once.
    if (m_Combined) return;
    m_Combined = true;
    std::vector<engine::CombineInstance> parts;
    for (auto* filter : GetComponentsInChildren<engine::MeshFilter>())
        if (filter->gameObject() != gameObject() && filter->sharedMesh())
            parts.push_back({filter->sharedMesh(), filter->transform()->localToWorldMatrix()});
    // Destroy waits for the frame's end, so the child indices hold still during this loop.
    for (int i = 0; i < transform()->childCount(); ++i) Destroy(transform()->GetChild(i)->gameObject());
    if (parts.empty()) return;
    auto* own = GetComponent<engine::MeshFilter>();
    if (!own) {
        engine::Debug::LogError("CombineMeshScript on " + gameObject()->name() + ": no mesh filter to fill");
        return;
    }
    own->mesh()->CombineMeshes(parts);
}

}  // namespace EarlyScripts

ENGINE_COMPONENT(EarlyScripts::CombineMeshScript) {}
