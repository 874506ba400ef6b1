#include "engine/rendering/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Renderer*> renderers;
    int renderCount = 0;  // camera renders so far; a renderer is visible if drawn by the latest frame's
    int frameOfLastRender = -1;
    int firstRenderOfFrame = 0;
};

Registry& R() {
    static auto* r = new Registry;  // outlives components torn down at exit
    return *r;
}

}  // namespace

Renderer::Renderer(const Renderer& other)
    : SwitchableComponent(other),
      m_sharedMaterials(other.m_sharedMaterials),
      m_lightmapIndex(other.m_lightmapIndex),
      m_lightmapScaleOffset(other.m_lightmapScaleOffset),
      m_sortingOrder(other.m_sortingOrder),
      m_block(other.m_block) {
    // The copy gets copies of the original's own materials.
    for (auto& inst : other.m_instances) {
        m_instances.push_back(std::make_unique<Material>(*inst));
        for (auto& slot : m_sharedMaterials)
            if (slot.get() == inst.get()) slot = m_instances.back().get();
    }
}

Renderer::~Renderer() {
    auto& v = R().renderers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Renderer::OnAttached() {
    R().renderers.push_back(this);
}

void Renderer::OnRemoved() {
    auto& v = R().renderers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Material* Renderer::sharedMaterial() const {
    return m_sharedMaterials.empty() ? nullptr : m_sharedMaterials.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (m_sharedMaterials.empty()) m_sharedMaterials.emplace_back();
    m_sharedMaterials.front() = material;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (auto& m : m_sharedMaterials) out.push_back(m.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    m_sharedMaterials.assign(materials.begin(), materials.end());
}

Material* Renderer::Instance(std::size_t slot) {
    Material* current = m_sharedMaterials[slot].get();
    if (!current) return nullptr;
    for (auto& inst : m_instances)
        if (inst.get() == current) return current;
    m_instances.push_back(std::make_unique<Material>(*current));
    m_instances.back()->SetName(current->name() + " (Instance)");
    m_sharedMaterials[slot] = m_instances.back().get();
    return m_instances.back().get();
}

Material* Renderer::material() {
    return m_sharedMaterials.empty() ? nullptr : Instance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < m_sharedMaterials.size(); ++i) out.push_back(Instance(i));
    return out;
}

bool Renderer::isVisible() const {
    auto& r = R();
    return m_visibleRender >= 0 && m_visibleRender >= r.firstRenderOfFrame;
}

void Renderer::CameraRendered(Camera& camera) {
    auto& r = R();
    int frame = Time::frameCount();
    if (frame != r.frameOfLastRender) {
        r.frameOfLastRender = frame;
        r.firstRenderOfFrame = r.renderCount;
    }
    const int id = r.renderCount++;
    auto list = r.renderers;  // a receiver may add or remove renderers
    for (Renderer* rend : list) {
        if (!RunsInLoadedScene(rend)) continue;
        if ((camera.cullingMask() & (1 << rend->gameObject()->layer())) == 0) continue;
        rend->m_visibleRender = id;
        rend->gameObject()->SendMessage("OnWillRenderObject");
    }
}

ENGINE_COMPONENT(Renderer) {
    type.Base<SwitchableComponent>()
        .Field("sharedMaterials", &Renderer::m_sharedMaterials)
        .Field("lightmapIndex", &Renderer::m_lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::m_lightmapScaleOffset)
        .Field("sortingOrder", &Renderer::m_sortingOrder);
}

}  // namespace engine
