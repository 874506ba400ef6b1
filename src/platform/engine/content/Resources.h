#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/TextAsset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A resource load finished over frames.
class ResourceRequest : public AsyncOperation {
public:
    Object* asset = nullptr;
};

/// Built-in content by path under the resources folder ("Prefabs/Shot" is Prefabs/Shot.json).
/// Templates are {"object": node}; data assets {"type": T, fields...}; any file loads as a TextAsset.
/// A missing resource loads as nullptr with a logged line. Loaded resources are cached by path.
class Resources {
public:
    enum class Kind { Any, Template, Text, Data };

    static Object* Load(const std::string& path, Kind kind = Kind::Any);
    template <class T>
    static T* Load(const std::string& path) {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto* go = dynamic_cast<GameObject*>(Load(path, Kind::Template));
            return go ? go->GetComponent<T>() : nullptr;
        } else {
            return dynamic_cast<T*>(Load(path, KindFor<T>()));
        }
    }
    /// Every resource of the kind directly under `folder`, in name order.
    static std::vector<Object*> LoadAll(const std::string& folder, Kind kind = Kind::Any);
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (auto* o : LoadAll(folder, KindFor<T>()))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    /// Loads on the next frame's end; the request holds the asset.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, Kind kind = Kind::Any);
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static void UnloadAsset(Object* asset);
    static bool Exists(const std::string& path);
    /// True while the file at `path` is being read (a template naming it now would name itself).
    static bool IsLoading(const std::string& path);

    /// The resources folder (default: the built-in assets' Resources folder).
    static void SetRoot(const std::string& dir);
    static std::string Root();
    /// Forgets every cached resource (templates are destroyed).
    static void Clear();

private:
    template <class T>
    static constexpr Kind KindFor() {
        if constexpr (std::is_same_v<T, GameObject>)
            return Kind::Template;
        else if constexpr (std::is_same_v<T, TextAsset>)
            return Kind::Text;
        else if constexpr (std::is_base_of_v<DataAsset, T>)
            return Kind::Data;
        else
            return Kind::Any;
    }
};

}  // namespace engine
