#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Scenes are documents under the scenes folder ("<name>.json": {"name", "objects": [nodes]}); the build
/// list ("build.json": {"scenes": [names]}) gives their indices. A load asked for during a frame happens at
/// that frame's end; outside a frame, at once.
class SceneManager {
public:
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Scene GetSceneAt(int index);
    static int sceneCount();
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int index);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; with allowSceneActivation false it holds at progress 0.9.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;

    static void SetScenesFolder(const std::string& dir);
    static std::string ScenesFolder();

    /// Loads now, whatever the frame state; false when the scene does not exist.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode);
};

}  // namespace engine
