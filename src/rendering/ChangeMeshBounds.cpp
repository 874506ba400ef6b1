/*
 * Works on the shared mesh, so other objects using that mesh get the new bounds too.
 */
#include "rendering/ChangeMeshBounds.h"

#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"

void ChangeMeshBounds::Start() {
    if (auto* filter = GetComponent<engine::MeshFilter>())
        if (auto* mesh = filter->sharedMesh()) mesh->RecalculateBounds();
}

ENGINE_COMPONENT(ChangeMeshBounds) {
    type.Field("bounds", &ChangeMeshBounds::bounds);
}
