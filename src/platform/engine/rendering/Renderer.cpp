/*
 * Tracks attached renderers in a global registry and works out which of them cameras saw. Each
 * camera calls CameraRendered, which marks renderers that pass the layer mask and frustum tests as
 * seen. Late in the render phase SettleVisibility turns those marks into the settled state, clears
 * them for the next frame and sends callbacks for the changes. Both walk a copy of the registry,
 * because receivers may alter it. The rest manages material slots and the renderer's own material
 * copies.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/PassScratch.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

struct RendererRegistry {
    // Raw pointers, not owned: OnAttached adds a renderer, and both OnRemoved and the destructor
    // take it out.
    std::vector<Renderer*> renderers;
};

RendererRegistry& TheRenderers() {
    static auto* r = new RendererRegistry;  // outlives components torn down at exit
    // After every camera of the frame (order 0) has rendered.
    static const WorldHook hook(
        World::Phase::Render, [] { Renderer::SettleVisibility(); }, 1000);
    return *r;
}

/// The renderer list as a pass began it (a receiver may add or remove renderers, or render another camera
/// inside the pass): each depth of passes keeps its buffer, so the frame's passes make no list.
class ListCopy {
public:
    ListCopy() : m_run(Scratch()) {
        // Assigning into a kept buffer reuses its capacity from earlier passes.
        m_run.get().assign(TheRenderers().renderers.begin(), TheRenderers().renderers.end());
    }
    const std::vector<Renderer*>& list() const { return m_run.get(); }

private:
    static PassScratch<std::vector<Renderer*>>& Scratch() {
        static auto* scratch = new PassScratch<std::vector<Renderer*>>;
        return *scratch;
    }
    PassScratch<std::vector<Renderer*>>::Run m_run;
};

/// The six planes of a view-projection (clip space -w..w on every axis), normals pointing inwards.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
    // A point is inside when -w <= x <= w, and likewise for y and z. The left side is x + w >= 0,
    // which is row 3 plus row 0 applied to the point; the right side is row 3 minus row 0. The
    // planes are not normalised, which is fine because the test below uses just the sign.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

/// False only when the box lies wholly outside one plane.
bool MeetsFrustum(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        // The box corner furthest along the plane's normal.
        const Vector3 c = b.center, e = b.extents;
        // How far the box extends along the normal. For the plane x + 1 >= 0, a box with centre x
        // -3 and extent 1 gives -3 + 1 + 1 = -1 and is rejected; with centre x -1.5 it gives 0.5
        // and stays. A box near a frustum corner can pass every plane and still lie outside.
        const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0.0f) return false;
    }
    return true;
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
        // Slots that held the original's own material move to the new copy, or they would refer to
        // a material the other renderer owns. Slots with assigned materials go on sharing them.
        // The seen and visible flags are not copied, so the new renderer starts invisible.
        for (auto& slot : m_sharedMaterials)
            if (slot.get() == inst.get()) slot = m_instances.back().get();
    }
}

Renderer::~Renderer() {
    auto& v = TheRenderers().renderers;
    // Repeats what OnRemoved does, for a renderer destroyed without it; if it is already gone,
    // nothing is erased.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Renderer::OnAttached() {
    TheRenderers().renderers.push_back(this);
}

void Renderer::OnRemoved() {
    auto& v = TheRenderers().renderers;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Material* Renderer::sharedMaterial() const {
    return m_sharedMaterials.empty() ? nullptr : m_sharedMaterials.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    // An empty list gets its first slot here; in a longer list the other slots keep their
    // materials.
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

// The slot must exist; both callers make sure of it. A material that is already one of this
// renderer's copies is returned as it is, so repeated calls don't copy again. Two slots sharing
// one material end up with a copy each.
Material* Renderer::Instance(std::size_t slot) {
    Material* current = m_sharedMaterials[slot].get();
    if (!current) return nullptr;
    for (auto& inst : m_instances)
        if (inst.get() == current) return current;
    // Copies are kept until the renderer dies, even after their slot is given another material, so
    // pointers handed out earlier stay valid that long.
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

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    return Bounds(t ? t->position() : Vector3::zero(), Vector3::zero());
}

void Renderer::CameraRendered(Camera& camera) {
    const auto planes = FrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
    const ListCopy copy;
    for (Renderer* rend : copy.list()) {
        // Checked at each renderer's turn, because the receiver of an earlier message may have
        // changed the scene since the list was copied.
        if (!IsPresent(rend) || !RunsInLoadedScene(rend)) continue;
        // Layer n is bit n of the mask: a renderer on layer 3 needs bit value 8.
        if ((camera.cullingMask() & (1 << rend->gameObject()->layer())) == 0) continue;
        // bounds() is virtual, so a subclass is culled by its own box and a plain renderer by the
        // point at its position.
        if (!MeetsFrustum(planes, rend->bounds())) continue;
        // Set before the message goes out, so a receiver that asks isVisible() already gets true.
        rend->m_seen = true;
        rend->gameObject()->SendMessage("OnWillRenderObject");
    }
}

void Renderer::SettleVisibility() {
    const ListCopy copy;
    // Changes are gathered first and sent afterwards, so the receivers find every renderer's state
    // settled. Ref lets the second loop notice a renderer that has been destroyed meanwhile.
    std::vector<std::pair<Ref<Renderer>, bool>> changed;
    for (Renderer* rend : copy.list()) {
        // A renderer seen earlier in the frame but no longer running settles as invisible.
        const bool now = rend->m_seen && RunsInLoadedScene(rend);
        rend->m_seen = false;
        if (now != rend->m_visible) {
            rend->m_visible = now;
            changed.emplace_back(rend, now);
        }
    }
    for (auto& [rend, now] : changed) {
        if (!rend) continue;  // destroyed by an earlier receiver
        for (Behaviour* b : rend->gameObject()->GetComponents<Behaviour>()) {
            // An earlier callback on the same object may have removed or disabled this behaviour.
            if (!IsPresent(b) || !b->isActiveAndEnabled()) continue;
            if (now)
                b->OnBecameVisible();
            else
                b->OnBecameInvisible();
        }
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
