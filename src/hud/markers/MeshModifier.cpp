/*
 * Rebuilds an object's mesh as one flat quad of two triangles. The short overloads fill in a
 * centred pivot, and a zero size if none is given, then hand over to the full one, which settles
 * the size, turns the pivot into an offset and writes the mesh.
 */
#include "hud/markers/MeshModifier.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Texture.h"

using engine::Vector2;
using engine::Vector3;

void MeshModifier::SetSize(engine::GameObject* go) {
    SetSize(go, Vector2(0, 0), XPivot::CENTER, YPivot::MIDDLE);
}

void MeshModifier::SetSize(engine::GameObject* go, Vector2 size) {
    SetSize(go, size, XPivot::CENTER, YPivot::MIDDLE);
}

// The offset of the quad's centre from the origin, in quad sizes. RIGHT gives 0.5, so x runs from
// 0 to w and the origin lies on the left edge.
Vector2 MeshModifier::GetOffset(XPivot xPivot, YPivot yPivot) {
    const float ox = xPivot == XPivot::RIGHT ? 0.5f : xPivot == XPivot::LEFT ? -0.5f : 0.0f;
    const float oy = yPivot == YPivot::TOP ? 0.5f : yPivot == YPivot::BOTTOM ? -0.5f : 0.0f;
    return Vector2(ox, oy);
}

void MeshModifier::SetSize(engine::GameObject* go, Vector2 size, XPivot xPivot, YPivot yPivot) {
    if (!go) return;
    float w = size.x, h = size.y;
    // The texture is used only when both sides are zero. A 256 by 128 texture gives 25.6 by 12.8;
    // with no texture the quad collapses to a point.
    if (w == 0.0f && h == 0.0f) {
        auto* renderer = go->GetComponent<engine::MeshRenderer>();
        engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
        if (engine::Texture* texture = material ? material->mainTexture() : nullptr) {
            w = static_cast<float>(texture->width()) * 0.1f;
            h = static_cast<float>(texture->height()) * 0.1f;
        }
    }
    auto* filter = go->GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) return;
    const Vector2 o = GetOffset(xPivot, yPivot);
    mesh->Clear();
    mesh->SetVertices(
        {Vector3(w * (o.x + 0.5f), h * (o.y + 0.5f), 0), Vector3(w * (o.x - 0.5f), h * (o.y + 0.5f), 0),
         Vector3(w * (o.x + 0.5f), h * (o.y - 0.5f), 0), Vector3(w * (o.x - 0.5f), h * (o.y - 0.5f), 0)});
    // The texture runs from right to left.
    mesh->SetUV({Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 0)});
    // Both triangles share the edge between 1 and 2 and wind the same way, so they face the same
    // side.
    mesh->SetTriangles({0, 1, 2, 3, 2, 1});
    mesh->RecalculateBounds();
}
