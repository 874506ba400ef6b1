#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

class Camera;

/// Draws its object with materials. `material()` hands out the renderer's own copy of the first
/// material (made on first use), `sharedMaterial()` the material as assigned. Visible while, in the last
/// frame, a camera whose culling mask holds the object's layer rendered it and its bounds met that camera's
/// frustum; OnBecameVisible / OnBecameInvisible reach the object's behaviours at each change (settled after
/// the frame's cameras have rendered, so a frame in which no camera renders leaves everything invisible).
class Renderer : public SwitchableComponent {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    /// The renderer's own copy of the first material; nullptr without one.
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    /// Own copies of every slot.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

    /// World-space box around what the renderer draws; a renderer with nothing to draw is a point at its
    /// object's position.
    virtual Bounds bounds() const;
    bool isVisible() const { return m_visible || m_seen; }
    int lightmapIndex() const { return m_lightmapIndex; }
    void SetLightmapIndex(int index) { m_lightmapIndex = index; }
    /// (scale x, scale y, offset x, offset y) into the lightmap.
    Vector4 lightmapScaleOffset() const { return m_lightmapScaleOffset; }
    void SetLightmapScaleOffset(const Vector4& v) { m_lightmapScaleOffset = v; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }

    /// Called by a camera as it draws: marks the renderers in its mask and frustum seen and sends them
    /// "OnWillRenderObject".
    static void CameraRendered(Camera& camera);
    /// Settles this frame's visibility and sends the visibility callbacks (the engine calls it each frame).
    static void SettleVisibility();

    std::vector<Ref<Material>> m_sharedMaterials;
    int m_lightmapIndex = -1;
    Vector4 m_lightmapScaleOffset{1, 1, 0, 0};
    int m_sortingOrder = 0;

protected:
    void OnAttached() override;
    void OnRemoved() override;

private:
    Material* Instance(std::size_t slot);
    std::vector<std::unique_ptr<Material>> m_instances;
    MaterialPropertyBlock m_block;
    bool m_seen = false;     // rendered since visibility was last settled
    bool m_visible = false;  // as last settled
};

}  // namespace engine
