#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class TypeInfo;

/// The running engine: scenes and their objects, the frame loop, delayed calls and routines.
///
/// One frame, in order:
///   1. time advances (scaled time by min(delta, maximumDeltaTime) * timeScale); FrameStart hooks (input)
///   2. first-frame callbacks (Start) of components enabled since the last frame
///   3. physics steps until fixed time catches up with game time: FixedUpdate, PhysicsStep hooks
///      (simulation and contact callbacks), routines waiting for the physics step
///   4. PreUpdate hooks, Update, PostUpdate hooks
///   5. delayed calls that are due, then routines that are due
///   6. LateUpdate, PostLateUpdate hooks, Render hooks, OnGUI
///   7. routines waiting for the end of the frame
///   8. delayed and end-of-frame destructions, pending scene loads, FrameEnd hooks (preferences commit)
class World {
public:
    enum class Phase {
        FrameStart,
        PhysicsStep,
        PreUpdate,
        PostUpdate,
        PostLateUpdate,
        Render,
        FrameEnd,
        Reset
    };

    static World& Get();
    /// Destroys every object and scene and resets time; engine modules reset through their Reset hooks.
    static void Reset();

    /// Engine modules (physics, UI, rendering, audio, input, preferences) hook into the frame here.
    static int AddHook(Phase phase, std::function<void()> fn, int order = 0);
    static void RemoveHook(int id);

    /// Runs one frame of `unscaledDelta` seconds.
    void Frame(double unscaledDelta);
    void RunFrames(int count, double unscaledDelta);
    /// Runs frames of `unscaledDelta` until `seconds` of unscaled time have passed.
    void RunSeconds(double seconds, double unscaledDelta);
    bool inFrame() const { return m_inFrame; }

    // Application events, sent to every component of active objects.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    /// Quit: OnApplicationQuit everywhere, then every object is destroyed.
    void Quit();

    // ---- scenes ----
    SceneData* activeScene() const { return m_activeScene; }
    void SetActiveScene(SceneData* s) { m_activeScene = s; }
    SceneData* persistentScene() { return m_persistent; }
    SceneData* assetScene() { return m_assets; }
    SceneData* NewScene(const std::string& name);
    const std::vector<std::unique_ptr<SceneData>>& scenes() const { return m_scenes; }
    /// Destroys the scene's objects and marks it unloaded.
    void UnloadScene(SceneData* scene);
    /// Queued work run at the end of the frame (or at once outside a frame).
    void AtEndOfFrame(std::function<void()> fn);

    // ---- objects ----
    /// A new object holding just a transform of the given type; staged objects get no callbacks until
    /// Unstage.
    GameObject* NewObject(std::string name, SceneData* scene, bool staged,
                          const TypeInfo* transformType = nullptr);
    /// Ends staging of a built hierarchy: objects that are active get their creation and enabled callbacks.
    void Unstage(GameObject* root);
    bool IsLive(const GameObject* go) const;
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(GameObject* go);
    /// Copies a hierarchy (a template or a live object); the copy's root is staged until the caller unstages
    /// it.
    GameObject* CloneHierarchy(const GameObject* original, SceneData* scene);

    // ---- lifecycle plumbing used by GameObject and SwitchableComponent ----
    void OnComponentAdded(Component* c);
    void UpdateActive(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void MoveToScene(GameObject* root, SceneData* scene);
    void RemoveRoot(GameObject* go);
    void AddRoot(GameObject* go, int index = -1);
    /// Drops the destroyed roots from the scene's list (before anything counts positions in it).
    void CompactRoots(SceneData* scene);

    // ---- delayed calls ----
    void Invoke(Behaviour* target, const std::string& method, double delay, double repeat);
    void CancelInvoke(const Behaviour* target, const std::string* method);
    bool IsInvoking(const Behaviour* target, const std::string* method) const;

    // ---- routines ----
    Coroutine StartRoutine(Behaviour* host, Routine routine, std::string name = {});
    void StopRoutine(const std::shared_ptr<RoutineState>& s);
    void StopRoutines(const Behaviour* host, const std::string* name);
    /// Starts `child` under `parent` (nested await); false when it finished at once.
    bool StartChild(Routine::Handle parent, Routine child);
    void Suspend(Routine::Handle h, RoutineWait wait);

    struct TimeState {
        double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0, fixedDeltaTime = 0.02f;
        float timeScale = 1.0f, maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        long long fixedStepCount = 0;
        bool inFixedTimeStep = false;
    };
    TimeState& time() { return m_time; }

    World();
    ~World();

private:
    /// Pending calls run in due-time order; among calls due at the same time, in the order they were made.
    struct InvokeKey {
        double due;
        std::uint64_t seq;
        bool operator<(const InvokeKey& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    struct InvokeEntry {
        Behaviour* target;
        std::shared_ptr<LifeToken> life;
        std::string method;
        InvokeKey key;
        double repeat;  // <= 0: once
        bool cancelled = false;
        bool queued = true;  // held by the queue (not taken out by the run in progress)
    };
    using InvokeQueue = std::map<InvokeKey, InvokeEntry>;
    void ForgetInvoke(InvokeEntry* e);
    /// An object whose active-in-hierarchy state an activation changed, and to what.
    struct ActiveChange {
        GameObject* go;
        bool now;
    };
    void MarkActive(GameObject* go, std::vector<ActiveChange>& changed);
    static Behaviour* AsBehaviour(Component* c);
    void RunHooks(Phase phase);
    void RunStarts();
    template <class Fn>
    void RunList(CallbackList& list, Fn fn);
    /// A started component joins the lists of the callbacks its type overrides while it is enabled.
    void JoinLists(Component* c);
    void LeaveLists(Component* c);
    void RunInvokes();
    enum class RoutinePoint { Fixed, Frame, EndOfFrame };
    void RunRoutines(RoutinePoint point);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    /// Destroys many roots as one batch: the callback lists are swept and the objects freed once at the end,
    /// so a scene unload or a reset costs time in proportion to what it destroys.
    void DestroyRoots(const std::vector<GameObject*>& roots);
    struct DestroyBatch;
    void FinishBatch(DestroyBatch& batch);
    /// Opens a batch unless one is open: what callbacks destroy inside it is freed when the outermost ends,
    /// so a loop over objects or components never meets freed memory.
    class BatchScope;
    void DestroyComponentNow(Component* c);
    void Collect(GameObject* go, std::vector<GameObject*>& out);
    void Teardown();

    TimeState m_time;
    bool m_inFrame = false;
    std::uint64_t m_seq = 0;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> m_objects;
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    SceneData* m_activeScene = nullptr;
    SceneData* m_persistent = nullptr;
    SceneData* m_assets = nullptr;
    struct StartEntry {
        Component* c;
        std::shared_ptr<LifeToken> life;  // a queued component may be destroyed before its turn
    };
    std::vector<StartEntry> m_startQueue;
    CallbackList m_fixedList{0}, m_updateList{1}, m_lateList{2}, m_guiList{3};
    std::vector<Object*> m_pendingDestroy;
    DestroyBatch* m_batch = nullptr;
    struct TimedDestroy {
        Object* obj;
        std::shared_ptr<LifeToken> life;
        double at;
    };
    std::vector<TimedDestroy> m_timedDestroy;
    /// Destroyed roots still listed in their scene, freed when the list is compacted.
    std::unordered_map<SceneData*, std::vector<GameObject*>> m_heldRoots;
    /// Node-based, so the index below keeps pointing at an entry while a run takes it out and puts it back.
    InvokeQueue m_invokes;
    std::uint64_t m_invokeSeq = 0;
    /// The pending calls of each target, so that cancelling or asking costs what that target has pending.
    std::unordered_map<const Behaviour*, std::vector<InvokeEntry*>> m_invokesByTarget;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
    std::vector<std::function<void()>> m_endOfFrame;
    friend class Time;
};

/// A module's hook into the frame or the world reset, made once: held as a function-local static it is
/// added on the module's first use, as a namespace-scope one at start-up. Hooks stay for the process, so
/// module state reset by a `Reset` hook is fresh for every test without a list of modules to keep.
class WorldHook {
public:
    WorldHook(World::Phase phase, std::function<void()> fn, int order = 0) {
        World::AddHook(phase, std::move(fn), order);
    }
    WorldHook(const WorldHook&) = delete;
    WorldHook& operator=(const WorldHook&) = delete;
};

}  // namespace engine
