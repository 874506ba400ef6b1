/*
 * Gathers the mesh filters found below the object and combines their meshes into its own filter's
 * mesh, once, in Awake. The source renderers are switched off along the way so that the parts are
 * not drawn twice.
 */
#include "rendering/CombineMeshScript.h"

#include <vector>

#include "engine/rendering/CombineInstance.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"

void CombineMeshScript::Awake() {
    const auto filters = GetComponentsInChildren<engine::MeshFilter>();
    auto* own = GetComponent<engine::MeshFilter>();
    auto* ownRenderer = GetComponent<engine::Renderer>();
    // The last filter found is left out; which one that is follows the child order.
    std::vector<engine::CombineInstance> parts(filters.empty() ? 0 : filters.size() - 1);
    const engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::MeshFilter* filter = filters[i];
        // A filter without a mesh leaves its part empty and keeps its renderer as it was.
        if (!filter->sharedMesh()) continue;
        parts[i].mesh = filter->sharedMesh();
        // Goes from the part's local space to the world and then into this object's space, so the
        // merged mesh lines up with the original parts.
        parts[i].transform = toLocal * filter->transform()->localToWorldMatrix();
        if (auto* renderer = filter->GetComponent<engine::Renderer>()) {
            if (ownRenderer) {
                // Each renderer overwrites the materials of the one before, so the last one
                // visited decides the look.
                ownRenderer->SetSharedMaterial(renderer->sharedMaterial());
                ownRenderer->SetSharedMaterials(renderer->sharedMaterials());
            }
            renderer->SetEnabled(false);
        }
    }
    if (!own) {
        engine::Debug::LogError("CombineMeshScript on " + gameObject()->name() + ": no mesh filter to fill");
        return;
    }
    own->mesh()->CombineMeshes(parts);
    gameObject()->SetActive(true);
}

ENGINE_COMPONENT(CombineMeshScript) {}
