/*
 * Implements scene objects: creation, activity, components, messages and searches. A shared table
 * counts the active objects of each name, and `ObjectTags` lists them by tag; `IndexActiveObject`
 * enters or removes an object in both, while renaming and retagging move an active one. `Find`
 * consults the counts first and walks the scenes only when they can't settle the answer. Walks go
 * depth first through the roots of loaded scenes, passing over asset scenes. Message calls gather
 * their targets before the first call, since a receiver may change components or hierarchy.
 */
#include "engine/core/GameObject.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectNames.h"
#include "engine/core/ObjectTags.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace detail {
namespace {
struct NameEntry {
    int count = 0;
    GameObject* sole = nullptr;  // the one object when the count is 1 and it is known
};
// Kept by the frame loop's thread, as the world itself is.
using NameCounts = std::unordered_map<std::string, NameEntry, StringKeyHash, std::equal_to<>>;
NameCounts& Names() {
    static auto* names = new NameCounts();  // outlives objects freed at exit
    return *names;
}
}  // namespace

// Counts an object in (+1) or out (-1) under `name`. Two objects named "Door" take the count 0, 1,
// 2, and `sole` is set at 1 and cleared at 2. When one leaves, the count is 1 again but `sole`
// stays null, as it isn't known here which one remains; `Find` fills it in.
void CountObjectName(std::string_view name, int delta, GameObject* go) {
    auto& counts = Names();
    auto it = counts.find(name);
    if (it == counts.end()) it = counts.emplace(std::string(name), NameEntry{}).first;
    NameEntry& e = it->second;
    // One object counted in from none is the sole one; any other change leaves it to the next search.
    e.sole = delta > 0 && e.count == 0 ? go : nullptr;
    // A name counted down to none keeps its entry: objects shown and hidden every frame (markers'
    // chevrons) would otherwise free and make it each time.
    if ((e.count += delta) < 0) e.count = 0;
}

// Tests the count and not just the entry, because names counted down to 0 stay in the table.
bool AnyObjectNamed(std::string_view name) {
    const auto& counts = Names();
    const auto it = counts.find(name);
    return it != counts.end() && it->second.count > 0;
}

// Must run once per change of activity, with the name and tag the object was entered under; a
// missed or doubled call would leave the counts wrong for later searches.
void IndexActiveObject(GameObject* go, bool active) {
    CountObjectName(go->name(), active ? 1 : -1, go);
    if (active)
        ObjectTags::Join(go);
    else
        ObjectTags::Leave(go);
}
}  // namespace detail

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
// An object freed while active has to leave both indexes, or `sole` and the tag list would keep a
// dangling pointer.
GameObject::~GameObject() {
    if (m_activeInHierarchy) detail::IndexActiveObject(this, false);
}

// Relies on `name()` still being the old name here. Inactive objects aren't counted, so they have
// nothing to move. Renaming a lone object to its own name goes 1, 0, 1 and leaves it as `sole`.
void GameObject::OnRenaming(const std::string& next) {
    if (!m_activeInHierarchy) return;
    detail::CountObjectName(name(), -1, this);
    detail::CountObjectName(next, 1, this);
}

void GameObject::SetTag(std::string tag) {
    if (tag == m_tag) return;
    // Leaves while `m_tag` still holds the old tag and joins once it holds the new one, so that
    // each call works on the right list.
    if (m_activeInHierarchy) detail::ObjectTags::Leave(this);
    m_tag = std::move(tag);
    if (m_activeInHierarchy) detail::ObjectTags::Join(this);
}

GameObject* GameObject::Create(std::string name) {
    World& w = World::Get();
    return w.NewObject(std::move(name), w.activeScene(), false);
}

GameObject* GameObject::Create(std::string name, const TypeInfo& transformType) {
    World& w = World::Get();
    // A wrong type is logged but still yields an object, so callers get one with a plain Transform
    // and not null.
    if (!transformType.isTransform || !transformType.create) {
        Debug::LogError("'" + transformType.name + "' is not a transform type; '" + name +
                        "' gets a Transform");
        return w.NewObject(std::move(name), w.activeScene(), false);
    }
    return w.NewObject(std::move(name), w.activeScene(), false, &transformType);
}

bool GameObject::isTemplate() const {
    return m_scene && m_scene->isAssets;
}

void GameObject::SetLayer(int layer) {
    // The layer is also a bit position in a 32-bit mask (see `LayerMask::GetMask`), hence 0 to 31.
    // A refused value leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        Debug::LogError(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    m_layer = layer;
}

// Changes only the object's own flag. Whether it is active in the hierarchy also depends on its
// ancestors and is left to `World::UpdateActive`.
void GameObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    World::Get().UpdateActive(this);
}

// Returns null for a type that can't be created, for a second transform, and also when the new
// component is destroyed by its own start-up callbacks.
Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Debug::LogError("Can't add component '" + type.name + "' to '" + name() +
                        "': the type can't be created");
        return nullptr;
    }
    if (type.isTransform) {
        Debug::LogError("Can't add a second transform to '" + name() + "'");
        return nullptr;
    }
    auto made = type.create();
    auto* c = static_cast<Component*>(made.release());
    // Owner and type are set before the world or any callback gets to see the component.
    c->m_gameObject = this;
    c->m_type = &type;
    m_components.emplace_back(c);
    World& w = World::Get();
    w.OnComponentAdded(c);
    if (m_activeInHierarchy) {
        // Taken before the callbacks: once `Awake` may have destroyed the component, the token can
        // still be asked, while `c` can't.
        auto life = c->lifeToken();
        c->m_awoken = true;
        c->OnCreated();
        if (auto* m = dynamic_cast<Behaviour*>(c)) m->Awake();
        // Activity is read again because `Awake` may have deactivated this object. A component
        // without an enabled switch counts as enabled.
        if (life->alive && m_activeInHierarchy) {
            auto* b = dynamic_cast<SwitchableComponent*>(c);
            if (!b || b->enabled()) w.EnableComponent(c);
        }
        if (!life->alive) return nullptr;
    }
    return c;
}

// The first match in list order wins, and a component of a derived type matches its base type.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : m_components)
        if (c->typeInfo().IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* t = TypeRegistry::Find(typeName);
    if (t) return GetComponent(*t);
    // A name the registry doesn't know can still match a component by its exact type name; base
    // types aren't considered on this path.
    for (auto& c : m_components)
        if (c->typeInfo().name == typeName) return c.get();
    return nullptr;
}

namespace {

// Delivers `method` to every component of `go` that has it; returns whether any had it.
bool Deliver(GameObject* go, std::string_view method, const MessageArg& arg) {
    // Most objects have no receiver of a message: find the first one before copying anything.
    const auto& all = go->components();
    std::size_t first = 0;
    while (first < all.size() && !all[first]->typeInfo().FindMethod(method)) ++first;
    if (first == all.size()) return false;
    bool received = false;
    std::vector<Component*> comps;  // a receiver may add or remove components
    // Components before `first` are known to lack the method: with 5 components and the first
    // receiver at index 3, only 3 and 4 are copied. One added during delivery isn't in the copy
    // and gets no call.
    for (std::size_t i = first; i < all.size(); ++i) comps.push_back(all[i].get());
    const std::string key(method);  // the view may point into something a receiver changes
    for (Component* c : comps) {
        if (!c->IsAlive()) continue;
        if (const MethodEntry* m = c->typeInfo().FindMethod(key)) {
            received = true;
            m->call(*c, arg);
        }
    }
    return received;
}

void ReportNoReceiver(const GameObject* go, std::string_view method, bool received, SendMessageOptions opts) {
    if (!received && opts == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on '" + go->name() + "'!");
}

}  // namespace

void GameObject::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions opts) {
    ReportNoReceiver(this, method, Deliver(this, method, arg), opts);
}

void GameObject::BroadcastMessage(std::string_view method, MessageArg arg, SendMessageOptions opts) {
    std::vector<GameObject*> all;
    // Inactive objects are left out together with everything below them.
    CollectDescendants(all, false);
    bool received = false;
    // `|=` doesn't short-circuit, so delivery goes on after the first receiver.
    for (auto* go : all)
        if (go->IsAlive()) received |= Deliver(go, method, arg);
    ReportNoReceiver(this, method, received, opts);
}

void GameObject::SendMessageUpwards(std::string_view method, MessageArg arg, SendMessageOptions opts) {
    bool received = false;
    std::vector<GameObject*> chain;
    // The chain is fixed before any call, so a receiver that reparents something doesn't alter the
    // route. Unlike `BroadcastMessage`, this includes inactive ancestors.
    for (Transform* t = m_transform; t; t = t->parent()) chain.push_back(t->gameObject());
    for (auto* go : chain)
        if (go->IsAlive()) received |= Deliver(go, method, arg);
    ReportNoReceiver(this, method, received, opts);
}

std::size_t GameObject::ChildCount() const {
    return m_transform->children().size();
}

// `index` isn't checked and must be below `ChildCount()`.
GameObject* GameObject::Child(std::size_t index) const {
    return m_transform->children()[index]->gameObject();
}

void GameObject::CollectDescendants(std::vector<GameObject*>& out, bool includeInactive) const {
    // An inactive object ends its whole branch. Templates are let through, as they are listed
    // without being active.
    if (!includeInactive && !m_activeInHierarchy && !isTemplate()) return;
    out.push_back(const_cast<GameObject*>(this));
    for (auto* child : m_transform->children()) child->gameObject()->CollectDescendants(out, includeInactive);
}

std::vector<GameObject*> GameObject::AllInScenes(bool includeInactive) {
    // Searches run every frame: starting at the last size spares the vector's growth steps.
    static thread_local std::size_t lastSize = 0;
    std::vector<GameObject*> out;
    out.reserve(lastSize);
    for (auto& s : World::Get().scenes()) {
        if (!s->isLoaded || s->isAssets) continue;
        for (auto* r : s->roots)
            if (r->IsAlive()) r->CollectDescendants(out, includeInactive);
    }
    lastSize = out.size();
    return out;
}

namespace {
/// The first object below `go` (itself included, in the order of `AllInScenes`) that `match` accepts.
template <class Match>
GameObject* FirstBelow(GameObject* go, const Match& match) {
    // The same test as in `CollectDescendants`, so that the first match here is the first one a
    // full listing would give.
    if (!go->activeInHierarchy() && !go->isTemplate()) return nullptr;
    if (match(go)) return go;
    for (auto* child : go->transform()->children())
        if (GameObject* found = FirstBelow(child->gameObject(), match)) return found;
    return nullptr;
}

/// The first active object of the loaded scenes that `match` accepts, without listing them all.
template <class Match>
GameObject* FirstInScenes(const Match& match) {
    for (auto& s : World::Get().scenes()) {
        if (!s->isLoaded || s->isAssets) continue;
        for (auto* r : s->roots)
            if (r->IsAlive())
                if (GameObject* found = FirstBelow(r, match)) return found;
    }
    return nullptr;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (!m_data) return out;
    // The roots list may still hold destroyed objects (see `m_rootHeld`), so each is checked.
    for (auto* r : m_data->roots)
        if (r->IsAlive()) out.push_back(r);
    return out;
}

// Finds active objects only. A plain name is answered from the counts where possible; a path finds
// an object by its first part and has that object's transform resolve the rest.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        // Lookups retried every frame end here: for a name no active object carries, or carried by one.
        auto& names = detail::Names();
        const auto it = names.find(nameOrPath);
        if (it == names.end() || it->second.count == 0) return nullptr;
        if (it->second.count == 1 && it->second.sole) return it->second.sole;
        GameObject* found = FirstInScenes([nameOrPath](GameObject* go) { return go->name() == nameOrPath; });
        // Remembered only for a single bearer. With two or more, the first in scene order is
        // wanted, and that can change without the count changing.
        if (it->second.count == 1) it->second.sole = found;
        return found;
    }
    std::string_view path = nameOrPath;
    // `front()` is valid because the text holds at least one '/'. "/UI/Panel/Close" gives
    // `fromRoot` true, `first` "UI" and `rest` "Panel/Close"; "UI/" leaves `rest` empty and finds
    // "UI" itself.
    const bool fromRoot = path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // A path with a part that no object is named after finds nothing.
    if (!detail::AnyObjectNamed(first)) return nullptr;
    // Takes "Panel/Close" as "Panel", then "Close". Empty parts, "." and ".." aren't looked up as
    // names.
    for (std::string_view left = rest; !left.empty();) {
        const auto cut = left.find('/');
        const std::string_view part = left.substr(0, cut);
        left = cut == std::string_view::npos ? std::string_view{} : left.substr(cut + 1);
        if (!part.empty() && part != "." && part != ".." && !detail::AnyObjectNamed(part)) return nullptr;
    }
    GameObject* target = nullptr;
    // The result is `target`, not the returned object, which only bears the first part. Returning
    // false keeps the walk going: with two "Root" objects where just the second has the child, the
    // second is still reached.
    FirstInScenes([&](GameObject* go) {
        if (go->name() != first || (fromRoot && go->transform()->parent())) return false;
        if (rest.empty()) {
            target = go;
        } else if (Transform* t = go->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) {
            target = t->gameObject();
        }
        return target != nullptr;
    });
    return target;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const auto& tagged = detail::ObjectTags::Tagged(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

// Returns a list of the caller's own, so activating or retagging objects while looping over it
// doesn't disturb the loop.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return detail::ObjectTags::Tagged(tag);
}

}  // namespace engine
