#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void EnsureHooks() {
    static const bool registered = [] {
        World::AddHook(
            World::Phase::PostLateUpdate, [] { Canvas::ForceUpdateCanvases(); }, 100);
        return true;
    }();
    (void)registered;
}
}  // namespace

void Canvas::OnAttached() {
    EnsureHooks();
    EventSystem::EnsureRouting();
    if (auto* rt = rectTransform()) rt->ForceUpdateRectTransforms();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting)
        c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>(true);
    return c;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    struct Entry {
        Graphic* graphic;
        int order;
        std::size_t index;
    };
    std::vector<Entry> entries;
    for (GameObject* go : GameObject::AllInScenes(false)) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            Canvas* c = g->canvas();
            if (!c || !c->isActiveAndEnabled()) continue;
            entries.push_back({g, c->effectiveSortingOrder(), entries.size()});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.graphic);
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>(false)) {
        if (!c->isRootCanvas()) continue;
        auto* rt = c->rectTransform();
        if (!rt) continue;
        rt->ForceUpdateRectTransforms();
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

ENGINE_COMPONENT(Canvas) {
    type.Base<UIBehaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("worldCamera", &Canvas::worldCamera);
}

}  // namespace engine
