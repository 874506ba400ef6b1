#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

class Camera;

/// Draws its object with materials. `material()` hands out the renderer's own copy of the first
/// material (made on first use), `sharedMaterial()` the material as assigned. Visible while a camera whose
/// culling mask holds the object's layer rendered it in the last rendered frame.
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

    bool isVisible() const;
    int lightmapIndex() const { return m_lightmapIndex; }
    void SetLightmapIndex(int index) { m_lightmapIndex = index; }
    /// (scale x, scale y, offset x, offset y) into the lightmap.
    Vector4 lightmapScaleOffset() const { return m_lightmapScaleOffset; }
    void SetLightmapScaleOffset(const Vector4& v) { m_lightmapScaleOffset = v; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }

    /// Called by a camera as it draws: marks in-mask renderers visible and sends them
    /// "OnWillRenderObject".
    static void CameraRendered(Camera& camera);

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
    int m_visibleRender = -1;
};

}  // namespace engine
