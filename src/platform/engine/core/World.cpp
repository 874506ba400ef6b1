/*
 * Drives the frame loop and owns the game objects, which stay in m_objects until a destruction
 * batch frees them. Frame advances the clocks, then runs starts, fixed steps, updates, delayed
 * calls, routines and late updates in a set order with hooks between, and carries out queued
 * destructions near its end. Activation changes the state of a whole tree before it runs
 * callbacks, and a callback may destroy, disable or start other things under the running loop.
 * Life tokens, copied lists and nested batch scopes keep pointers usable while that happens.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/Debug.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectNames.h"
#include "engine/core/ObjectTags.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {

/// Objects destroyed together: freed, and the callback and root lists compacted, once at the end.
struct World::DestroyBatch {
    // Bare pointers: m_objects still owns these until FinishBatch erases them.
    std::vector<GameObject*> objects;
    std::vector<std::unique_ptr<Component>> components;  // destroyed alone, already off their objects
    std::vector<SceneData*> scenes;                      // whose root lists hold destroyed roots
    std::vector<GameObject*> roots;                      // destroyed roots still listed in their scene
};

// Only the outermost scope on the stack owns a batch. Nested scopes find m_batch set, add to that
// one and free nothing, so pointers held by outer callers stay valid until the outermost scope
// closes.
class World::BatchScope {
public:
    explicit BatchScope(World& w) : m_world(w), m_owner(!w.m_batch) {
        if (m_owner) w.m_batch = &m_batch;
    }
    ~BatchScope() {
        if (!m_owner) return;
        // Cleared first, so a destruction set off while freeing opens a batch of its own instead
        // of adding to the one being emptied.
        m_world.m_batch = nullptr;
        m_world.FinishBatch(m_batch);
    }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    World& m_world;
    DestroyBatch m_batch;
    bool m_owner;
};

namespace {

struct HookEntry {
    int id;
    World::Phase phase;
    int order;
    std::function<void()> fn;
};

/// The hooks a frame runs, sorted by phase, with where each phase's stretch starts.
struct HookSnapshot {
    std::vector<HookEntry> entries;
    // One slot past Reset's own, so that start[p + 1], the end of a stretch, also exists for
    // Reset.
    std::array<std::size_t, static_cast<std::size_t>(World::Phase::Reset) + 2> start{};
};

struct HookTable {
    std::vector<HookEntry> entries;
    // What a frame runs: made again only after hooks change, so a frame copies no hook.
    std::shared_ptr<const HookSnapshot> snapshot;
};

HookTable& Hooks() {
    // Built on first use, so hooks can be added from static initialisers in other source files,
    // whatever order those run in.
    static HookTable hooks;
    return hooks;
}

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> w;
    return w;
}

/// Makes the world on first use; kept out of World::Get, which is called over a million times a run and
/// then only reads the pointer.
[[gnu::noinline]] World& MakeInstance() {
    auto& w = Instance();
    // The pointer is set only once the constructor has returned, so nothing the constructor runs
    // may call World::Get: it would still find null and build another world.
    if (!w) w = std::make_unique<World>();
    return *w;
}

/// A vector borrowed from a small free list, so the lifecycle's working lists allocate only while they grow.
/// Nested uses (callbacks that destroy or activate others) take vectors of their own.
template <class T>
class Scratch {
public:
    Scratch() {
        auto& pool = Pool();
        if (!pool.empty()) {
            v = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~Scratch() {
        auto& pool = Pool();
        // With eight vectors already kept, this one is simply freed. The limit matches the reserve
        // in Pool, which is what keeps push_back from allocating inside a destructor.
        if (pool.size() < kKeep) {
            v.clear();
            pool.push_back(std::move(v));  // reserved: does not allocate
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T> v;

private:
    static constexpr size_t kKeep = 8;
    // Never destroyed: the world singleton tears down at exit, after function-local statics made later.
    static std::vector<std::vector<T>>& Pool() {
        static auto* pool = [] {
            auto* p = new std::vector<std::vector<T>>;
            p->reserve(kKeep);
            return p;
        }();
        return *pool;
    }
};

void LogCallbackError(const Component* c, const char* what, const std::exception& e) {
    Debug::LogException(std::string(what) + " of " + (c ? c->typeInfo().name : std::string("?")) + " on '" +
                        (c && c->gameObject() ? c->gameObject()->name() : std::string("?")) +
                        "': " + e.what());
}

// Runs a callback; a throwing callback is logged and the frame goes on, as engines do.
template <class Fn>
void Guard(Component* c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogCallbackError(c, what, e);
    }
}

}  // namespace

// Relies on the flag OnComponentAdded sets, so it costs no type lookup; returns null for a
// component that is not a Behaviour.
Behaviour* World::AsBehaviour(Component* c) {
    return c->m_isBehaviour ? static_cast<Behaviour*>(c) : nullptr;
}

World& World::Get() {
    auto& w = Instance();
    if (!w) [[unlikely]]
        return MakeInstance();
    return *w;
}

World::World() {
    m_persistent = NewScene("DontDestroyOnLoad");
    m_persistent->isPersistent = true;
    m_persistent->isLoaded = true;
    // IsLive refuses objects of an assets scene, so they never become active in the hierarchy and
    // get no Awake.
    m_assets = NewScene("(assets)");
    m_assets->isAssets = true;
    m_activeScene = NewScene("Untitled");
    m_activeScene->isLoaded = true;
}

World::~World() {
    Teardown();
}

void World::Teardown() {
    // Destroy live roots with callbacks, then whatever is left (templates) silently.
    std::vector<GameObject*> roots;
    for (auto& s : m_scenes)
        for (auto* r : s->roots) roots.push_back(r);
    DestroyRoots(roots);
    // Everything is marked dead before any of it is freed, so life tokens held elsewhere already
    // read false when the memory goes.
    for (auto& [p, owned] : m_objects) {
        for (auto& c : owned->m_components) c->MarkDead();
        owned->MarkDead();
    }
    m_heldRoots.clear();
    m_objects.clear();
    m_routines.clear();
    // The index points at entries inside m_invokes, so it is emptied before they are.
    m_invokesByTarget.clear();
    m_invokes.clear();
}

void World::Reset() {
    auto& w = Instance();
    if (w) {
        // Called while the instance pointer is still set, so callbacks that use World::Get reach
        // this world. unique_ptr::reset nulls the pointer before it runs the destructor, and a
        // callback run from there would make a new world.
        w->Teardown();
        w.reset();
    }
    // A copy, because a Reset hook may add or remove hooks while the loop runs. The hook table
    // lives outside the world and so survives the reset.
    auto hooks = Hooks().entries;
    for (auto& h : hooks)
        if (h.phase == Phase::Reset) h.fn();
    Get();
}

int World::AddHook(Phase phase, std::function<void()> fn, int order) {
    static int next = 1;
    auto& hooks = Hooks().entries;
    // The next RunHooks builds a new snapshot; a pass in progress holds its own shared pointer and
    // goes on with the old one.
    Hooks().snapshot.reset();
    HookEntry e{next++, phase, order, std::move(fn)};
    // upper_bound places the hook after those of equal phase and order, so equals run in the order
    // they were added: with orders 0 and 5 present, another 0 goes between them.
    auto it = std::upper_bound(hooks.begin(), hooks.end(), e, [](const HookEntry& a, const HookEntry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks.insert(it, std::move(e));
    // Still valid after the move, since moving an entry merely copies its int.
    return e.id;
}

void World::RemoveHook(int id) {
    auto& hooks = Hooks().entries;
    Hooks().snapshot.reset();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const HookEntry& h) { return h.id == id; }),
                hooks.end());
}

void World::RunHooks(Phase phase) {
    auto& table = Hooks();
    if (!table.snapshot) {
        auto made = std::make_shared<HookSnapshot>();
        made->entries = table.entries;
        // Entries are kept sorted by phase: a phase's stretch starts after the earlier phases' hooks, and a
        // pass visits its own stretch only.
        for (const HookEntry& e : made->entries) ++made->start[static_cast<std::size_t>(e.phase) + 1];
        // Turns counts into start positions. With two hooks in phase 0 and one in phase 2, the
        // counts 0, 2, 0, 1 become 0, 2, 2, 3: phase 1 has the empty stretch 2 to 2, and phase 2
        // runs entry 2.
        for (std::size_t p = 1; p < made->start.size(); ++p) made->start[p] += made->start[p - 1];
        table.snapshot = std::move(made);
    }
    const auto hooks =
        table.snapshot;  // a hook may add or remove hooks: this pass runs the ones it began with
    const auto p = static_cast<std::size_t>(phase);
    for (std::size_t i = hooks->start[p]; i < hooks->start[p + 1]; ++i) hooks->entries[i].fn();
}

// ---------------------------------------------------------------- frame loop

void World::Frame(double unscaledDelta) {
    // A negative delta counts as zero, so no clock runs backwards.
    if (unscaledDelta < 0) unscaledDelta = 0;
    m_inFrame = true;
    auto& t = m_time;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    t.unscaledTime += unscaledDelta;
    t.realtime += unscaledDelta;
    // The cap applies before the scale, and to game time alone. With a delta of 0.5, a maximum of
    // 0.1 and a scale of 2, time advances by 0.2 while unscaledTime and realtime advance by 0.5.
    const double scaled = std::min<double>(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = static_cast<float>(scaled);
    // The first frame seeds the average; later ones blend in a fifth of the new value, so 0.010
    // followed by a 0.020 frame gives 0.012.
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;
    t.time += scaled;

    Input::BeginFrame(t.unscaledDeltaTime);
    RunHooks(Phase::FrameStart);
    // Comes before the fixed steps and updates, so a component enabled since the last pass gets
    // Start, and its place in the callback lists, before its first update.
    RunStarts();

    if (t.timeScale > 0) {
        const double step = t.fixedDeltaTime;
        // Catches up in whole steps and carries the rest over: with a step of 0.02 and time 0.05,
        // it runs at 0.02 and 0.04 and leaves 0.01 for later frames. The 1e-9 absorbs rounding in
        // the sums. The step must be above zero for the loop to end.
        while (t.fixedTime + step <= t.time + 1e-9) {
            t.fixedTime += step;
            t.inFixedTimeStep = true;
            const double savedTime = t.time;
            // Code run inside the step reads the step's own time, so a delay given to Invoke in
            // FixedUpdate counts from there. The frame's time is put back after each step.
            t.time = t.fixedTime;
            RunList(m_fixedList, [](Behaviour* m) { m->FixedUpdate(); });
            RunHooks(Phase::PhysicsStep);
            // Raised before the routines run, because WaitFixed compares against it: a wait with
            // afterStep 4 resumes in the step that makes the count 5.
            ++t.fixedStepCount;
            RunRoutines(RoutinePoint::Fixed);
            t.time = savedTime;
            t.inFixedTimeStep = false;
        }
    }

    RunHooks(Phase::PreUpdate);
    RunList(m_updateList, [](Behaviour* m) { m->Update(); });
    RunHooks(Phase::PostUpdate);
    RunInvokes();
    RunRoutines(RoutinePoint::Frame);
    RunList(m_lateList, [](Behaviour* m) { m->LateUpdate(); });
    RunHooks(Phase::PostLateUpdate);
    RunHooks(Phase::Render);
    RunList(m_guiList, [](Behaviour* m) { m->OnGUI(); });
    RunRoutines(RoutinePoint::EndOfFrame);

    // Objects passed to Destroy during the frame have stayed alive up to here, through rendering
    // and the end-of-frame routines.
    ProcessDestroys();
    // Work may queue more work, which runs in this same frame, so the loop ends only when a round
    // adds none. Each round is moved out first because the calls push into m_endOfFrame.
    while (!m_endOfFrame.empty()) {
        auto work = std::move(m_endOfFrame);
        m_endOfFrame.clear();
        for (auto& fn : work) fn();
        ProcessDestroys();
    }
    RunHooks(Phase::FrameEnd);
    PlayerPrefs::EndFrame();
    // Cleared last, so a Destroy made by a FrameEnd hook is still queued rather than carried out
    // under the hook.
    m_inFrame = false;
}

void World::RunFrames(int count, double unscaledDelta) {
    for (int i = 0; i < count; ++i) Frame(unscaledDelta);
}

void World::RunSeconds(double seconds, double unscaledDelta) {
    // Ten additions of 0.1 give slightly less than 1, so without the tolerance one second in steps
    // of 0.1 would take an eleventh frame. The step must be positive, or the end is never reached.
    const double end = m_time.unscaledTime + seconds - 1e-9;
    while (m_time.unscaledTime < end) Frame(unscaledDelta);
}

void World::AtEndOfFrame(std::function<void()> fn) {
    // Outside a frame there is no end to wait for, so the work runs before this returns.
    if (m_inFrame) {
        m_endOfFrame.push_back(std::move(fn));
    } else {
        fn();
        ProcessDestroys();
    }
}

// The cast to Behaviour holds because a component joins a list only once started, and
// EnableComponent puts nothing but behaviours in the start queue.
template <class Fn>
void World::RunList(CallbackList& list, Fn fn) {
    list.Run([&fn](Component* c) { fn(static_cast<Behaviour*>(c)); },
             [](Component* c, const std::exception& e) { LogCallbackError(c, "frame callback", e); });
}

// A component is listed only while it is both started and enabled. RunStarts and EnableComponent
// each check the other's flag, so whichever comes second does the joining.
void World::JoinLists(Component* c) {
    const TypeInfo& info = c->typeInfo();
    if (info.Has(HookFixedUpdate)) m_fixedList.Join(c);
    if (info.Has(HookUpdate)) m_updateList.Join(c);
    if (info.Has(HookLateUpdate)) m_lateList.Join(c);
    if (info.Has(HookOnGUI)) m_guiList.Join(c);
}

void World::LeaveLists(Component* c) {
    for (auto* list : {&m_fixedList, &m_updateList, &m_lateList, &m_guiList}) list->Leave(c);
}

void World::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    while (!m_startQueue.empty()) {
        auto queue = std::move(m_startQueue);
        m_startQueue.clear();
        // Dead entries go before the sort, since the comparison reads the component, whose memory
        // may be gone. The life token can be read either way.
        queue.erase(
            std::remove_if(queue.begin(), queue.end(), [](const StartEntry& e) { return !e.life->alive; }),
            queue.end());
        std::sort(queue.begin(), queue.end(), [](const StartEntry& x, const StartEntry& y) {
            const Component* a = x.c;
            const Component* b = y.c;
            if (a->typeInfo().executionOrder != b->typeInfo().executionOrder)
                return a->typeInfo().executionOrder < b->typeInfo().executionOrder;
            // Sequence numbers are unique within a world, so ties never remain and the unstable
            // std::sort gives the same order every time.
            return a->m_seq < b->m_seq;
        });
        for (auto& [c, life] : queue) {
            if (!life->alive) continue;  // destroyed by an earlier Start
            // Cleared even when the start is skipped, so a component disabled in the meantime can
            // be queued again the next time it is enabled.
            c->m_startQueued = false;
            if (c->m_started || !c->IsRunning()) continue;
            // Set before Start runs, so a component that disables and enables itself inside Start
            // rejoins its lists through EnableComponent and is not queued again.
            c->m_started = true;
            if (c->m_enabledCalled) JoinLists(c);
            if (auto* m = AsBehaviour(c)) Guard(c, "Start", [&] { m->Start(); });
        }
    }
}

// ---------------------------------------------------------------- objects

SceneData* World::NewScene(const std::string& name) {
    // Shared by successive worlds, so a handle from before a Reset never equals a later one.
    // Numbering begins at 1.
    static int handles = 0;
    auto s = std::make_unique<SceneData>();
    s->name = name;
    s->handle = ++handles;
    m_scenes.push_back(std::move(s));
    return m_scenes.back().get();
}

// Makes an object with its transform and lists it as a root, even if the caller means to parent
// it. A staged object stays inactive, with no Awake, until Unstage; a null transformType gives a
// plain Transform.
GameObject* World::NewObject(std::string name, SceneData* scene, bool staged, const TypeInfo* transformType) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->m_scene = scene;
    go->m_activeInHierarchy = false;
    m_objects.emplace(go, std::move(owned));
    go->m_staged = staged;
    const TypeInfo& tt = transformType ? *transformType : TypeInfo::Of<Transform>();
    auto t = tt.create();
    auto* tr = static_cast<Transform*>(static_cast<Component*>(t.release()));
    // The links to object and type are in place before OnComponentAdded calls OnAttached.
    tr->m_gameObject = go;
    tr->m_type = &tt;
    go->m_transform = tr;
    go->m_components.emplace_back(tr);
    OnComponentAdded(tr);
    AddRoot(go);
    if (!staged) UpdateActive(go);
    return go;
}

// An object that is not live is never active in the hierarchy, whatever its own m_activeSelf says.
bool World::IsLive(const GameObject* go) const {
    return go->m_scene && go->m_scene->isLoaded && !go->m_scene->isAssets && !go->m_staged;
}

void World::AddRoot(GameObject* go, int index) {
    if (!go->m_scene) return;
    // Destroyed roots may still be listed and would shift the position. With a dead A before B and
    // C, index 1 must mean between B and C, but in the unswept list it falls before B.
    if (index >= 0) CompactRoots(go->m_scene);
    auto& roots = go->m_scene->roots;
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(roots.size()))
        roots.push_back(go);
    else
        roots.insert(roots.begin() + index, go);
}

void World::RemoveRoot(GameObject* go) {
    if (!go->m_scene) return;
    auto& roots = go->m_scene->roots;
    // From the back: an object made and then parented is the newest root.
    auto it = std::find(roots.rbegin(), roots.rend(), go);
    // A reverse iterator's base lies one element further on, hence the next: for a match on the
    // last root, it.base() is end() and next(it).base() is that root. An object not in the list
    // changes nothing.
    if (it != roots.rend()) roots.erase(std::next(it).base());
}

// Lists a parent before its children, depth first. MoveToScene, Unstage and DestroyNow use it to
// reach a whole tree.
void World::Collect(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (auto* child : go->m_transform->m_children) Collect(child->gameObject(), out);
}

void World::MoveToScene(GameObject* root, SceneData* scene) {
    // Must come before m_scene changes, because RemoveRoot searches the list of the scene the
    // object names.
    RemoveRoot(root);
    std::vector<GameObject*> all;
    Collect(root, all);
    for (auto* g : all) g->m_scene = scene;
    AddRoot(root);
    if (root->m_activeInHierarchy) detail::ObjectTags::OrderChanged();
}

void World::OnComponentAdded(Component* c) {
    c->m_seq = ++m_seq;  // among equal execution orders, components run in the order they were added
    // AsBehaviour and UpdateActive base their static casts on these flags, so a component has to
    // pass through here before any callback pass meets it.
    c->m_isBehaviour = ComponentAs<Behaviour>(c) != nullptr;
    c->m_isSwitchable = ComponentAs<SwitchableComponent>(c) != nullptr;
    c->OnAttached();
}

void World::Unstage(GameObject* root) {
    std::vector<GameObject*> all;
    Collect(root, all);
    // The flag is cleared on the whole tree before UpdateActive, because MarkActive asks IsLive of
    // each object and a child still staged would stay inactive.
    for (auto* g : all) g->m_staged = false;
    UpdateActive(root);
}

// Settles the parent before going down, since each child reads its parent's new state. A queued
// destruction counts as inactive, which is how DestroyNow switches off a whole tree. Only objects
// whose state really changed are added to the list.
void World::MarkActive(GameObject* go, std::vector<ActiveChange>& changed) {
    GameObject* parent = go->m_transform->m_parent ? go->m_transform->m_parent->gameObject() : nullptr;
    const bool now =
        go->m_activeSelf && IsLive(go) && (!parent || parent->m_activeInHierarchy) && !go->m_destroyQueued;
    if (now != go->m_activeInHierarchy) {
        go->m_activeInHierarchy = now;
        detail::IndexActiveObject(go, now);
        changed.push_back({go, now});
    }
    for (auto* child : go->m_transform->m_children) MarkActive(child->gameObject(), changed);
}

void World::UpdateActive(GameObject* go) {
    // The whole subtree takes its new state before any callback runs, so a component woken here already sees
    // its children active in the hierarchy; callbacks then run parent first.
    BatchScope batch(*this);
    Scratch<ActiveChange> changedList;
    auto& changed = changedList.v;
    MarkActive(go, changed);
    Scratch<Component*> compList;
    auto& comps = compList.v;
    for (auto& change : changed) {
        GameObject* g = change.go;
        const bool now = change.now;
        // An earlier callback may have destroyed this object or switched it back; a nested
        // UpdateActive has then handled the newer state, and this entry is stale.
        if (!g->IsAlive() || g->m_activeInHierarchy != now) continue;
        comps.clear();
        // Callbacks may add or remove components, so the loop walks a copy. A component removed
        // meanwhile is held by the batch, so its pointer can still be asked whether it is alive.
        for (auto& c : g->m_components) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!g->IsAlive() || g->m_activeInHierarchy != now) break;
            if (!c->IsAlive()) continue;
            if (now) {
                if (!c->m_awoken) {
                    // Set before the calls, so a nested activation from inside Awake does not run
                    // Awake a second time.
                    c->m_awoken = true;
                    c->OnCreated();
                    if (auto* m = AsBehaviour(c)) Guard(c, "Awake", [&] { m->Awake(); });
                }
                // A creation step may destroy its own object at once (outside a frame).
                if (!g->IsAlive()) break;
                // Awake may have deactivated the object or removed the component. A component
                // without an enabled switch counts as enabled.
                if (g->m_activeInHierarchy && c->IsAlive()) {
                    if (!c->m_isSwitchable || static_cast<SwitchableComponent*>(c)->m_enabled)
                        EnableComponent(c);
                }
            } else {
                DisableComponent(c);
                // Routines end when the object is deactivated; DisableComponent alone leaves them
                // running and cancels only delayed calls.
                if (auto* m = AsBehaviour(c)) StopRoutines(m, nullptr);
            }
        }
    }
}

void World::EnableComponent(Component* c) {
    // m_enabledCalled pairs the callbacks: no second OnEnable without an OnDisable between, and
    // DisableComponent does nothing unless this ran.
    if (c->m_enabledCalled || !c->IsAlive()) return;
    c->m_enabledCalled = true;
    if (c->m_started) JoinLists(c);
    c->OnEnabledChanged(true);
    if (auto* m = AsBehaviour(c)) {
        Guard(c, "OnEnable", [&] { m->OnEnable(); });
        // Checked after OnEnable, which may have destroyed the component. m_startQueued prevents a
        // second entry when it is disabled and enabled again before RunStarts.
        if (!c->m_started && !c->m_startQueued && c->IsAlive()) {
            c->m_startQueued = true;
            m_startQueue.push_back({c, c->lifeToken()});
        }
    }
}

void World::DisableComponent(Component* c) {
    if (!c->m_enabledCalled) return;
    // Cleared before OnDisable runs, so a callback that disables the component again returns at
    // once.
    c->m_enabledCalled = false;
    LeaveLists(c);
    if (auto* m = AsBehaviour(c)) {
        CancelInvoke(m, nullptr);
        Guard(c, "OnDisable", [&] { m->OnDisable(); });
    }
    c->OnEnabledChanged(false);
}

void World::Destroy(Object* obj, float delay) {
    if (!IsPresent(obj)) return;
    if (delay > 0) {
        // The due time is in scaled time, so the wait stops while timeScale is 0. The life token
        // covers the object being destroyed earlier by other means.
        m_timedDestroy.push_back({obj, obj->lifeToken(), m_time.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->m_destroyQueued) return;
        // Marks the object as queued, so destroying it again before the queue is processed adds no
        // second entry.
        go->m_destroyQueued = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->m_destroyQueued) return;
        c->m_destroyQueued = true;
    }
    m_pendingDestroy.push_back(obj);
    // Outside a frame the destruction happens before Destroy returns; inside one it waits for the
    // end of the frame.
    if (!m_inFrame) ProcessDestroys();
}

void World::DestroyImmediate(Object* obj) {
    if (!IsPresent(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        DestroyComponentNow(c);
}

void World::ProcessDestroys() {
    BatchScope batch(*this);
    if (!m_timedDestroy.empty()) {
        std::vector<TimedDestroy> due;
        size_t kept = 0;
        // Splits the list in place: due entries move to due, dead ones are dropped and the rest
        // slide down. From due, later, dead, later, the two later ones land in slots 0 and 1 and
        // kept is 2. An entry already in its slot is left alone, which avoids moving it onto
        // itself.
        for (size_t i = 0; i < m_timedDestroy.size(); ++i) {
            auto& d = m_timedDestroy[i];
            if (!d.life->alive) continue;
            if (d.at <= m_time.time)
                due.push_back(std::move(d));
            else if (kept++ != i)
                m_timedDestroy[kept - 1] = std::move(d);
        }
        // Trimmed before anything is destroyed, because callbacks may add timed destructions to
        // this same list.
        m_timedDestroy.erase(m_timedDestroy.begin() + static_cast<std::ptrdiff_t>(kept),
                             m_timedDestroy.end());
        // One object may be due twice.
        for (auto& d : due)
            if (d.life->alive) DestroyImmediate(d.obj);
    }
    // OnDestroy callbacks may queue more destructions, so this goes on until a round leaves the
    // queue empty.
    while (!m_pendingDestroy.empty()) {
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        // Nothing is freed before the batch ends, so a destroyed entry is simply no longer alive.
        for (auto* o : pending)
            if (o->IsAlive()) DestroyImmediate(o);
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->m_gameObject;
    if (c == go->m_transform) {
        Debug::LogError("Can't destroy Transform component of '" + go->name() +
                        "'; destroy the object instead");
        return;
    }
    BatchScope batch(*this);
    DisableComponent(c);
    if (auto* m = AsBehaviour(c)) {
        StopRoutines(m, nullptr);
        if (c->m_awoken && c->IsAlive()) Guard(c, "OnDestroy", [&] { m->OnDestroy(); });
    }
    // OnDestroy may have destroyed the component or its whole object, and then the unlinking below
    // is already done.
    if (!c->IsAlive()) return;
    c->OnRemoved();
    c->MarkDead();
    LeaveLists(c);  // also when its OnDestroy enabled it again
    auto& comps = go->m_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it == comps.end()) return;
    // Ownership passes to the batch, so callers further up the stack, perhaps a method of this
    // very component, can return before it is freed.
    m_batch->components.push_back(std::move(*it));
    comps.erase(it);
}

void World::DestroyNow(GameObject* root) {
    if (!root->IsAlive()) return;
    BatchScope batch(*this);  // objects destroyed by the callbacks below stay in memory until it ends
    Scratch<GameObject*> allList;
    auto& all = allList.v;
    Collect(root, all);
    // Disabled callbacks first (as on deactivation), then destroyed callbacks.
    root->m_destroyQueued = true;
    // With m_destroyQueued set, MarkActive finds the root inactive and therefore everything below
    // it, so this runs OnDisable across the tree before any OnDestroy.
    if (root->m_activeInHierarchy) UpdateActive(root);
    Scratch<Component*> compList;
    auto& comps = compList.v;
    for (GameObject* g : all) {
        if (!g->IsAlive()) continue;
        if (g->m_activeInHierarchy) detail::IndexActiveObject(g, false);
        g->m_activeInHierarchy = false;
        comps.clear();
        for (auto& c : g->m_components) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!c->IsAlive()) continue;
            DisableComponent(c);
            if (auto* m = AsBehaviour(c)) {
                StopRoutines(m, nullptr);
                // DisableComponent returns early for a component that is already disabled, so its
                // cancel cannot be relied on here.
                CancelInvoke(m, nullptr);
                if (c->m_awoken) Guard(c, "OnDestroy", [&] { m->OnDestroy(); });
            }
        }
    }
    // A callback may have destroyed this root through a nested call, which then did the unlinking
    // and marking.
    if (!root->IsAlive()) return;
    // Unlink; the batch frees.
    Transform* t = root->m_transform;
    if (t->m_parent) {
        // The parent's count includes this subtree's layout components, so they are taken off it.
        if (t->m_layoutBelow) t->m_parent->CountLayoutComponent(-t->m_layoutBelow);
        auto& sib = t->m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->m_parent = nullptr;
        t->m_poseStamp = Transform::NextPoseStamp();
    } else if (root->m_scene) {
        auto& scenes = m_batch->scenes;
        if (std::find(scenes.begin(), scenes.end(), root->m_scene) == scenes.end())
            scenes.push_back(root->m_scene);
        // The root is only counted as dead and stays in its scene's list; FinishBatch decides when
        // to sweep that list.
        ++root->m_scene->deadRoots;
        m_batch->roots.push_back(root);
    }
    // Marking waits until every OnDestroy has run, so those callbacks still find the rest of the
    // tree alive. Parts destroyed by a nested call are already in the batch and are skipped, or
    // they would be listed twice.
    for (GameObject* g : all) {
        if (!g->IsAlive()) continue;
        for (auto& c : g->m_components) {
            c->OnRemoved();
            c->MarkDead();
            LeaveLists(c.get());
        }
        g->MarkDead();
        m_batch->objects.push_back(g);
    }
}

void World::DestroyRoots(const std::vector<GameObject*>& given) {
    const std::vector<GameObject*> roots = given;  // callbacks may add roots to the list passed in
    BatchScope batch(*this);
    // Roots are never freed while listed, so a root destroyed by an earlier one's callbacks is only dead.
    for (auto* r : roots)
        if (r->IsAlive()) DestroyNow(r);
}

void World::FinishBatch(DestroyBatch& batch) {
    if (batch.objects.empty() && batch.components.empty()) return;
    // A queued destruction of something destroyed at once must not outlive it.
    m_pendingDestroy.erase(std::remove_if(m_pendingDestroy.begin(), m_pendingDestroy.end(),
                                          [](const Object* o) { return !o->IsAlive(); }),
                           m_pendingDestroy.end());
    batch.components.clear();
    if (batch.objects.empty()) return;
    // Destroyed roots stay listed, unfreed, until they are half their scene's list: sweeping the list at
    // every destruction made destroying k roots one by one cost k times the roots.
    bool holding = false;
    for (SceneData* scene : batch.scenes) {
        // With ten roots destroyed one by one, the first four stay listed (8 is below 10) and the
        // fifth triggers the sweep (10 reaches 10), leaving five.
        if (static_cast<std::size_t>(scene->deadRoots) * 2 >= scene->roots.size())
            CompactRoots(scene);
        else
            holding = holding || scene->deadRoots > 0;
    }
    if (holding) {
        for (GameObject* r : batch.roots) {
            if (r->m_scene->deadRoots == 0) continue;  // compacted since it died: no longer listed
            // The scene's list still points at this object, so the flag keeps it out of the erase
            // below; CompactRoots frees it later.
            r->m_rootHeld = true;
            m_heldRoots[r->m_scene].push_back(r);
        }
    }
    for (auto* g : batch.objects)
        if (!g->m_rootHeld) m_objects.erase(g);
}

void World::CompactRoots(SceneData* scene) {
    auto& list = scene->roots;
    // The sweep reads IsAlive from each listed root, so held roots may be freed only after it.
    if (scene->deadRoots > 0)
        list.erase(std::remove_if(list.begin(), list.end(), [](GameObject* g) { return !g->IsAlive(); }),
                   list.end());
    scene->deadRoots = 0;
    auto it = m_heldRoots.find(scene);
    if (it == m_heldRoots.end()) return;
    const std::vector<GameObject*> held = std::move(it->second);
    m_heldRoots.erase(it);
    for (GameObject* g : held) m_objects.erase(g);
}

void World::DontDestroyOnLoad(GameObject* go) {
    Transform* t = go->m_transform;
    while (t->m_parent) t = t->m_parent;
    GameObject* root = t->gameObject();
    // The topmost parent moves, taking the whole tree along. A tree that is already persistent,
    // has no scene or belongs to the assets is left where it is.
    if (root->m_scene == m_persistent || !root->m_scene || root->m_scene->isAssets) return;
    MoveToScene(root, m_persistent);
}

void World::UnloadScene(SceneData* scene) {
    DestroyRoots(scene->roots);
    scene->isLoaded = false;
    scene->roots.clear();
    if (m_activeScene == scene) {
        m_activeScene = nullptr;
        // There is no break, so the last loaded ordinary scene in the list wins; the persistent
        // scene serves only when none is left. This scene is already marked unloaded and cannot be
        // chosen.
        for (auto& s : m_scenes)
            if (s->isLoaded && !s->isPersistent && !s->isAssets) m_activeScene = s.get();
        if (!m_activeScene) m_activeScene = m_persistent;
    }
}

// Works in two passes: it copies the tree while noting which copy stands for which source, then
// remaps the fields. A component may refer to something copied after it, so the table is complete
// only after the first pass. The copy is returned staged, and its components wake only after
// Unstage.
GameObject* World::CloneHierarchy(const GameObject* original, SceneData* scene) {
    RemapTable remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<GameObject*(const GameObject*, Transform*)> copy = [&](const GameObject* src,
                                                                         Transform* parent) {
        GameObject* dst = NewObject(src->name(), scene, true, &src->m_transform->typeInfo());
        if (parent) {
            // NewObject listed the copy as a root, which a child must not be.
            RemoveRoot(dst);
            dst->m_transform->m_parent = parent;
            parent->m_children.push_back(dst->m_transform);
        }
        dst->m_tag = src->m_tag;
        dst->m_layer = src->m_layer;
        dst->m_activeSelf = src->m_activeSelf;
        remap[src] = dst;
        // The transform keeps its fresh hierarchy links but takes the pose.
        Transform* st = src->m_transform;
        Transform* dt = dst->m_transform;
        dt->m_localPosition = st->m_localPosition;
        dt->m_localRotation = st->m_localRotation;
        dt->m_localScale = st->m_localScale;
        dt->m_poseStamp = Transform::NextPoseStamp();
        dt->CopyLayout(*st);
        remap[st] = dt;
        pairs.emplace_back(st, dt);
        for (auto& c : src->m_components) {
            // NewObject has already made the transform, so only the other components are cloned.
            if (c.get() == st) continue;
            const TypeInfo& ti = c->typeInfo();
            // A component whose type has no clone function is left out of the copy.
            if (!ti.clone) continue;
            auto made = ti.clone(*c);
            auto* nc = static_cast<Component*>(made.release());
            nc->m_gameObject = dst;
            nc->m_type = &ti;
            dst->m_components.emplace_back(nc);
            OnComponentAdded(nc);
            remap[c.get()] = nc;
            pairs.emplace_back(c.get(), nc);
        }
        for (auto* child : st->m_children) copy(child->gameObject(), dt);
        return dst;
    };
    GameObject* root = copy(original, nullptr);
    for (auto& [src, dst] : pairs) {
        // Each type lists its own fields, so the walk up through base reaches the inherited ones
        // as well.
        for (const TypeInfo* ti = &dst->typeInfo(); ti; ti = ti->base)
            for (auto& f : ti->fields)
                if (f.remap) f.remap(*dst, remap);
    }
    return root;
}

// ---------------------------------------------------------------- application events

void World::SendApplicationPause(bool paused) {
    for (auto* go : GameObject::AllInScenes(false))
        for (auto* m : go->GetComponents<Behaviour>())
            Guard(m, "OnApplicationPause", [&] { m->OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    for (auto* go : GameObject::AllInScenes(false))
        for (auto* m : go->GetComponents<Behaviour>())
            Guard(m, "OnApplicationFocus", [&] { m->OnApplicationFocus(focused); });
}

void World::Quit() {
    for (auto* go : GameObject::AllInScenes(false))
        for (auto* m : go->GetComponents<Behaviour>())
            Guard(m, "OnApplicationQuit", [&] { m->OnApplicationQuit(); });
    std::vector<GameObject*> roots;
    // The persistent scene counts as loaded, so its objects are destroyed here too; assets are
    // not.
    for (auto& s : m_scenes)
        if (s->isLoaded && !s->isAssets) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
    DestroyRoots(roots);
    PlayerPrefs::Save();  // what quit handlers wrote is kept
}

// ---------------------------------------------------------------- delayed calls

void World::Invoke(Behaviour* target, const std::string& method, double delay, double repeat) {
    if (!target->typeInfo().FindMethod(method)) {
        Debug::LogError("Trying to Invoke method: " + target->typeInfo().name + "." + method +
                        " couldn't be called.");
        return;
    }
    if (!target->isActiveAndEnabled()) return;  // a disabled component has no pending calls
    // The sequence number keeps calls due at the same moment apart, so each insertion makes a new
    // entry. A negative delay counts as zero.
    const InvokeKey key{m_time.time + std::max(0.0, delay), ++m_invokeSeq};
    auto it = m_invokes.try_emplace(key, InvokeEntry{target, target->lifeToken(), method, key, repeat}).first;
    // Map nodes keep their address when extracted and put back, so this pointer stays good until
    // the entry is freed.
    m_invokesByTarget[target].push_back(&it->second);
}

// A null method cancels every call of the target. The list is filtered in place: entries with
// another name slide down over the cancelled ones.
void World::CancelInvoke(const Behaviour* target, const std::string* method) {
    auto it = m_invokesByTarget.find(target);
    if (it == m_invokesByTarget.end()) return;
    auto& list = it->second;
    std::size_t kept = 0;
    for (InvokeEntry* e : list) {
        if (method && e->method != *method) {
            list[kept++] = e;
            continue;
        }
        // Set before the erase, which frees the entry.
        e->cancelled = true;
        // One taken out by the run in progress is skipped there and freed when the run ends.
        if (e->queued) m_invokes.erase(e->key);
    }
    list.resize(kept);
    if (list.empty()) m_invokesByTarget.erase(it);
}

bool World::IsInvoking(const Behaviour* target, const std::string* method) const {
    auto it = m_invokesByTarget.find(target);
    if (it == m_invokesByTarget.end()) return false;
    // A one-shot call is marked cancelled just before it runs, so it does not count as pending
    // inside its own method; a repeating one does.
    for (const InvokeEntry* e : it->second)
        if (!e->cancelled && e->life->alive && (!method || e->method == *method)) return true;
    return false;
}

// The index holds bare pointers, so an entry must be taken out here before its node is freed.
void World::ForgetInvoke(InvokeEntry* e) {
    auto it = m_invokesByTarget.find(e->target);
    if (it == m_invokesByTarget.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), e), list.end());
    if (list.empty()) m_invokesByTarget.erase(it);
}

void World::RunInvokes() {
    const double now = m_time.time + 1e-9;
    if (m_invokes.empty() || m_invokes.begin()->first.due > now) return;
    // The calls due as the pass begins; calls made or rescheduled while it runs wait for a later frame.
    Scratch<InvokeQueue::node_type> dueList;
    auto& due = dueList.v;
    while (!m_invokes.empty() && m_invokes.begin()->first.due <= now) {
        due.push_back(m_invokes.extract(m_invokes.begin()));
        // Tells CancelInvoke that the entry is no longer in the map, so it only marks it.
        due.back().mapped().queued = false;
    }
    for (auto& node : due) {
        InvokeEntry& e = node.mapped();
        if (e.cancelled) continue;  // cancelled by an earlier call of this pass: already out of the index
        if (!e.life->alive) {
            ForgetInvoke(&e);
            continue;
        }
        // Rescheduled from the due time, not the current one, so frame lengths cause no drift: due
        // 1.0 with repeat 0.5, run at 1.02, is next due at 1.5. Run at 3.0, it is next due just
        // after 3.0, so missed repeats are not made up.
        if (e.repeat > 0)
            e.key.due = std::max(e.key.due + e.repeat, m_time.time + 1e-6);
        else
            e.cancelled = true;
        if (const MethodEntry* m = e.target->typeInfo().FindMethod(e.method)) {
            Behaviour* target = e.target;
            Guard(target, e.method.c_str(), [&] { m->call(*target, MessageArg{}); });
        }
        if (e.cancelled || !e.life->alive) {  // spent, cancelled by its own call or its object destroyed
            ForgetInvoke(&e);
            continue;
        }
        // The node's key must match e.key again before it goes back, because CancelInvoke erases
        // by e->key.
        node.key() = e.key;
        e.queued = true;
        m_invokes.insert(std::move(node));
    }
}

// ---------------------------------------------------------------- routines

Coroutine World::StartRoutine(Behaviour* host, Routine routine, std::string name) {
    if (!routine) return {};
    if (!host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (host->gameObject() ? host->gameObject()->name() : std::string("?")) +
                        "' is inactive!");
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->host = host;
    s->name = std::move(name);
    // Lets Suspend and StartChild find the state from a bare coroutine handle. State and promise
    // now keep each other alive until Finish drops this link.
    s->handle.promise().state = s;
    m_routines.push_back(s);
    // The routine runs up to its first wait before this returns, so the Coroutine handed back may
    // already be finished.
    Resume(s);
    return Coroutine(s);
}

bool World::StartChild(Routine::Handle parent, Routine child) {
    auto ps = parent.promise().state;
    auto s = std::make_shared<RoutineState>();
    s->handle = child.Release();
    // The child takes its parent's host, so StopRoutines on that host reaches it too.
    s->host = ps ? ps->host : nullptr;
    s->parent = ps;
    s->handle.promise().state = s;
    m_routines.push_back(s);
    Resume(s);
    // A child that finished without waiting leaves nothing to wait for. The parent's wait is set
    // only after this first run, so Finish does not try to resume the parent from inside it.
    if (s->done) return false;
    if (ps) ps->wait = WaitChild{s};
    return true;
}

void World::Suspend(Routine::Handle h, RoutineWait wait) {
    if (auto& s = h.promise().state) s->wait = std::move(wait);
}

void World::Resume(const std::shared_ptr<RoutineState>& s) {
    // A coroutine must not be resumed while it is executing, which could happen when its own code
    // leads back here.
    if (s->done || s->running) return;
    // Cleared before resuming, because the routine records its next wait through Suspend while it
    // runs; clearing afterwards would lose it.
    s->wait = std::monostate{};
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.promise().error) {
        try {
            std::rethrow_exception(s->handle.promise().error);
        } catch (const std::exception& e) {
            Debug::LogException(
                std::string("routine on ") +
                (s->host && s->host->IsAlive() ? s->host->typeInfo().name : std::string("?")) + ": " +
                e.what());
        } catch (...) {
            Debug::LogException("routine threw");
        }
        s->handle.promise().error = nullptr;
        Finish(s);
        return;
    }
    // A routine that stopped itself cannot have its frame destroyed while it executes, so the
    // request is honoured once control is back here.
    if (s->handle.done() || s->stopRequested) Finish(s);
}

void World::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Set first, so stopping the child below cannot lead back into finishing or resuming this
    // routine.
    s->done = true;
    if (s->handle) {
        // Breaks the ownership loop between promise and state. The s passed in must be a separate
        // copy, since the promise's own pointer becomes null here.
        s->handle.promise().state.reset();
        s->handle.destroy();
        s->handle = {};
    }
    if (auto* child = std::get_if<WaitChild>(&s->wait)) {
        if (child->child) StopRoutine(child->child);
    }
    s->wait = std::monostate{};
    if (auto p = s->parent.lock()) {
        // A child that ran to its end resumes the waiting parent at once. After a stopped child
        // the parent waits until RunRoutines sees it done at a Frame point.
        if (auto* w = std::get_if<WaitChild>(&p->wait); w && w->child == s && !p->done && !s->stopRequested)
            Resume(p);
    }
}

void World::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopRequested = true;
    if (!s->running) Finish(s);
}

void World::StopRoutines(const Behaviour* host, const std::string* name) {
    // Stopping may resume a parent that starts routines: those are appended, and not stopped here.
    const size_t n = m_routines.size();
    for (size_t i = 0; i < n; ++i) {
        const RoutineState* s = m_routines[i].get();
        if (s->host != host || s->done || (name && s->name != *name)) continue;
        // A copy, because stopping runs other code that may append to m_routines and move its
        // elements; the loop goes by index for the same reason.
        auto keep = m_routines[i];
        StopRoutine(keep);
    }
}

void World::RunRoutines(RoutinePoint point) {
    if (m_routines.empty()) return;
    auto& t = m_time;
    // Routines started by the ones resumed here are appended and wait for the next point.
    const size_t n = m_routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = m_routines[i].get();
        if (s->done || s->running) continue;
        bool ready = false;
        // Each kind of wait answers at one point of the frame only. A routine with no wait
        // recorded matches no branch and stays as it is.
        std::visit(
            [&](auto& w) {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, WaitFixed>) {
                    ready = point == RoutinePoint::Fixed && t.fixedStepCount > w.afterStep;
                } else if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
                    // Uses >= where the frame waits use >: the end of frame 7 can still satisfy a
                    // wait for frame 7, while WaitFrames with afterFrame 7 resumes in frame 8.
                    ready = point == RoutinePoint::EndOfFrame && t.frameCount >= w.frame;
                } else if constexpr (std::is_same_v<W, WaitFrames>) {
                    ready = point == RoutinePoint::Frame && t.frameCount > w.afterFrame;
                } else if constexpr (std::is_same_v<W, WaitSeconds>) {
                    ready = point == RoutinePoint::Frame && t.frameCount > w.afterFrame &&
                            (w.realtime ? t.realtime : t.time) >= w.until - 1e-9;
                } else if constexpr (std::is_same_v<W, WaitPredicate>) {
                    // The predicate is called last, and only when point and frame already fit, so
                    // it runs at most once a frame.
                    ready =
                        point == RoutinePoint::Frame && t.frameCount > w.afterFrame && w.pred() == w.until;
                } else if constexpr (std::is_same_v<W, WaitAsync>) {
                    ready = point == RoutinePoint::Frame && (!w.op || w.op->isDone());
                } else if constexpr (std::is_same_v<W, WaitChild>) {
                    ready = point == RoutinePoint::Frame && (!w.child || w.child->done);
                }
            },
            s->wait);
        // The predicate may itself have stopped this routine.
        if (ready && !s->done) {
            auto keep = m_routines[i];
            Resume(keep);
        }
    }
    // Finished routines are removed only here, so positions stay valid while the loop above runs.
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(), [](auto& s) { return s->done; }),
                     m_routines.end());
}

}  // namespace engine
