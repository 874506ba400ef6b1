#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded (or once loaded) scene; the engine keeps these for the whole run.
struct SceneData {
    std::string name;
    std::string path;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = false;
    bool isPersistent = false;  // the scene of objects kept across loads
    bool isAssets = false;      // templates loaded as resources: never live
    /// May hold destroyed roots (kept in memory, not alive) until they are half the list; readers skip
    /// what is not alive.
    std::vector<GameObject*> roots;
    int deadRoots = 0;  // destroyed entries in `roots`
};

/// A value handle to a scene.
class Scene {
public:
    Scene() = default;
    explicit Scene(SceneData* d) : m_data(d) {}
    bool IsValid() const { return m_data != nullptr; }
    std::string name() const { return m_data ? m_data->name : std::string(); }
    std::string path() const { return m_data ? m_data->path : std::string(); }
    int buildIndex() const { return m_data ? m_data->buildIndex : -1; }
    bool isLoaded() const { return m_data && m_data->isLoaded; }
    int handle() const { return m_data ? m_data->handle : 0; }
    /// Live roots only.
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    SceneData* data() const { return m_data; }
    bool operator==(const Scene& o) const { return m_data == o.m_data; }

private:
    SceneData* m_data = nullptr;
};

}  // namespace engine
