#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/PassScratch.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
/// Every canvas attached to an object, in the order they were attached: the frame's pass lays out the live
/// root ones among them without searching the scenes.
std::vector<Canvas*>& Listed() {
    static auto* list = new std::vector<Canvas*>();  // outlives the world torn down at exit
    return *list;
}

void EnsureHooks() {
    static const bool registered = [] {
        World::AddHook(
            World::Phase::PostLateUpdate, [] { Canvas::ForceUpdateCanvases(); }, 100);
        return true;
    }();
    (void)registered;
}
}  // namespace

Canvas::~Canvas() {
    Unlist();
}

void Canvas::Unlist() {
    auto& list = Listed();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::OnRemoved() {
    Unlist();
}

void Canvas::OnAttached() {
    EnsureHooks();
    Unlist();
    Listed().push_back(this);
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
    // Layout may add or destroy canvases: the pass works on a copy and skips the destroyed.
    struct Entry {
        Canvas* canvas;
        std::shared_ptr<LifeToken> life;
    };
    // The pass keeps its copy between frames, a pass asked for inside it one of its own depth.
    static auto* kept = new PassScratch<std::vector<Entry>>;
    PassScratch<std::vector<Entry>>::Run run(*kept);
    std::vector<Entry>& live = run.get();
    live.clear();
    World& world = World::Get();
    for (Canvas* c : Listed()) {
        GameObject* go = c->gameObject();
        if (go && go->activeInHierarchy() && world.IsLive(go)) live.push_back({c, c->lifeToken()});
    }
    for (auto& [c, life] : live) {
        if (!life->alive || !c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        auto* rt = c->rectTransform();
        if (!rt) continue;
        rt->ForceUpdateRectTransforms();
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    live.clear();  // the life tokens are not held past the pass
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
