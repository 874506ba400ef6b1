/*
 * Loads and unloads scenes from JSON files in one folder and tells listeners about it. LoadScene
 * and UnloadSceneAsync put their work off to the end of the frame, while LoadSceneAsync queues a
 * request that a frame-end hook works through over at least two frames. Both ways of loading end
 * in LoadSceneNow, which does the whole load in one call. Build indices are positions in the
 * folder's build.json, read on first need. The folder, the build list and the queue live in one
 * shared state.
 */
#include "engine/scene/SceneManager.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Debug.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    // Frame ends this request has seen, counting the current one.
    int framesWaited = 0;
};

struct State {
    std::string folder;
    std::vector<std::string> build;
    bool buildRead = false;
    std::vector<PendingLoad> pending;
};

State& S() {
    static State s = [] {
        State s;
        const char* env = std::getenv("HOVREN_ASSETS");
        // The environment variable, when set, wins over the folder compiled in.
        s.folder = std::string(env ? env : HOVREN_ASSETS_DIR) + "/scenes";
        return s;
    }();
    // A reset drops queued loads but keeps the folder and the build list.
    static const WorldHook hook(World::Phase::Reset, [] { S().pending.clear(); });
    static const WorldHook second(
        World::Phase::FrameEnd,
        [] {
            // Async loads: the first frame reports progress, the next one loads (when allowed).
            auto pending = std::move(S().pending);
            // The queue is moved to a local list first, because listeners called during a load may
            // queue more loads; those go to the emptied queue and wait for the next frame end.
            S().pending.clear();
            for (auto& p : pending) {
                // A request's first frame end makes this 1 and reports 0.5. The second makes it 2
                // and loads, or holds at 0.9 for as long as activation isn't allowed.
                if (++p.framesWaited < 2) {
                    p.op->SetProgress(0.5f);
                    S().pending.push_back(std::move(p));
                    continue;
                }
                if (!p.op->allowSceneActivation) {
                    p.op->SetProgress(0.9f);
                    S().pending.push_back(std::move(p));
                    continue;
                }
                SceneManager::LoadSceneNow(p.name, p.mode);
                // The operation completes even when the load failed, so waiting code isn't left
                // hanging.
                p.op->Complete();
            }
        },
        100);
    return s;
}

const std::vector<std::string>& Build() {
    auto& s = S();
    if (!s.buildRead) {
        // Set before reading, so a missing or unreadable list is tried once and then counts as
        // empty until the folder changes.
        s.buildRead = true;
        if (auto doc = ContentLoader::ReadJsonFile(s.folder + "/build.json"); doc && doc->contains("scenes"))
            for (auto& n : (*doc)["scenes"])
                if (n.is_string()) s.build.push_back(n.get<std::string>());
    }
    return s.build;
}

int IndexOf(const std::string& name) {
    auto& b = Build();
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return static_cast<int>(i);
    return -1;
}

bool Exists(const std::string& name) {
    // Names are bare file names without the extension; a slash or two dots in a row count as not
    // found.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return false;
    // With an error code, a file system error gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(S().folder + "/" + name + ".json", ec);
}

}  // namespace

Scene SceneManager::GetActiveScene() {
    return Scene(World::Get().activeScene());
}

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.isLoaded()) return false;
    // Taken before the switch, so listeners get both scenes and already see the new one as active.
    Scene old = GetActiveScene();
    World::Get().SetActiveScene(scene.data());
    activeSceneChanged.Raise(old, scene);
    return true;
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    // Asset and persistent scenes are hidden from callers; sceneCount and GetSceneAt use the same
    // test, so that indices and count agree.
    for (auto& s : World::Get().scenes())
        if (s->isLoaded && !s->isAssets && !s->isPersistent && s->name == name) return Scene(s.get());
    return Scene();
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Get().scenes())
        if (s->isLoaded && !s->isAssets && !s->isPersistent) ++n;
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    // n++ runs only for scenes that pass the other tests, so the index counts visible scenes: with
    // one hidden scene first, index 0 is the second in the list. A negative index finds none.
    for (auto& s : World::Get().scenes())
        if (s->isLoaded && !s->isAssets && !s->isPersistent && n++ == index) return Scene(s.get());
    return Scene();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Build().size());
}

std::string SceneManager::NameOfBuildIndex(int index) {
    auto& b = Build();
    return index >= 0 && index < static_cast<int>(b.size()) ? b[index] : std::string();
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    World& w = World::Get();
    if (!Exists(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not in the scenes folder");
        return false;
    }
    const std::string file = S().folder + "/" + name + ".json";
    // The build list's scenes are the ones the game comes back to (the menus, the loading screen): their
    // first parse serves the later loads. A level read once keeps no document.
    const int buildIndex = IndexOf(name);
    auto doc = ContentLoader::ReadJsonFile(
        file, buildIndex >= 0 ? ContentLoader::Keep::FromFirstRead : ContentLoader::Keep::FromSecondRead);
    // The document is read before anything is unloaded, so a failure here leaves the current
    // scenes in place.
    if (!doc) return false;
    if (mode == LoadSceneMode::Single) {
        // The scenes are gathered first so that unloading doesn't happen while the world's list is
        // being walked.
        std::vector<SceneData*> old;
        for (auto& s : w.scenes())
            if (s->isLoaded && !s->isAssets && !s->isPersistent) old.push_back(s.get());
        for (auto* s : old) {
            w.UnloadScene(s);
            sceneUnloaded.Raise(Scene(s));
        }
    }
    Scene previous = GetActiveScene();
    SceneData* scene = w.NewScene(name);
    scene->path = file;
    scene->buildIndex = buildIndex;
    scene->isLoaded = true;
    // An additive load takes over as active only if no ordinary loaded scene is active.
    if (mode == LoadSceneMode::Single || !previous.isLoaded() || previous.data()->isPersistent)
        w.SetActiveScene(scene);
    std::vector<GameObject*> roots;
    const ContentLoader::LoadScope load;
    LoadContext ctx;
    ctx.file = file;
    if (doc->contains("objects") && (*doc)["objects"].is_array()) {
        for (auto& node : (*doc)["objects"]) {
            ctx.root = nullptr;
            if (auto* go = ContentLoader::BuildObject(node, scene, nullptr, ctx)) roots.push_back(go);
        }
    } else {
        Debug::LogError(file + ": a scene needs an \"objects\" list");
    }
    // Runs once all objects are built, so a fixup can reach objects that come later in the file.
    ctx.RunFixups();
    w.time().levelLoadTime = w.time().time;
    for (auto* r : roots)
        if (r->IsAlive()) w.Unstage(r);
    // Raised only if the new scene is still the active one, so an additive load beside an active
    // scene stays silent here.
    if (w.activeScene() == scene) activeSceneChanged.Raise(previous, Scene(scene));
    sceneLoaded.Raise(Scene(scene), mode);
    return true;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World& w = World::Get();
    if (!Exists(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not in the scenes folder");
        return;
    }
    // Put off so that the current frame finishes with its scenes intact. The name is checked above
    // as well, so a wrong one is reported at the call.
    w.AtEndOfFrame([name, mode] { LoadSceneNow(name, mode); });
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not in the scenes folder");
        // Callers get null for an unknown name and must test for it before using the operation.
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({name, mode, op, 0});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    World::Get().AtEndOfFrame([name, op] {
        // Looked up at the end of the frame, not at the call, so a scene that has gone by then is
        // simply not found; the operation completes either way.
        Scene s = GetSceneByName(name);
        if (s.isLoaded()) {
            World::Get().UnloadScene(s.data());
            sceneUnloaded.Raise(s);
        }
        op->Complete();
    });
    return op;
}

void SceneManager::SetScenesFolder(const std::string& dir) {
    auto& s = S();
    // Taken as it is, with no "/scenes" added. Queued loads stay and will look in the new folder,
    // since paths are built at load time.
    s.folder = dir;
    s.build.clear();
    s.buildRead = false;
}

std::string SceneManager::ScenesFolder() {
    return S().folder;
}

}  // namespace engine
