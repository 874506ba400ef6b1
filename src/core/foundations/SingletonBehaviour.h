#pragma once
#include <string>

#include "core/foundations/ClassTag.h"
#include "engine/Engine.h"

/// Base of scene-component singletons found or made on first use. Only an instance that `sharedInstance`
/// makes itself is kept across scene loads; one found in a scene lives with its scene.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T* sharedInstance() {
        if (_sharedInstance) return _sharedInstance.get();
        _sharedInstance = engine::FindObjectOfType<T>();
        if (engine::FindObjectsOfType<T>().size() > 1) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
            return _sharedInstance.get();
        }
        if (!_sharedInstance) {
            engine::GameObject* made = FromClassTag();
            if (!made) made = GetTemplate();
            engine::Object::DontDestroyOnLoad(made);
        }
        return _sharedInstance.get();
    }

    /// Makes a fresh object with a new T component, named "(singleton)" + T's full type name.
    static engine::GameObject* GetTemplate() {
        engine::GameObject* go = engine::GameObject::Create(engine::TypeInfo::Of<T>().name);
        _sharedInstance = go->AddComponent<T>();
        go->SetName("(singleton)" + engine::DemangledName(typeid(T)));
        return go;
    }

protected:
    static inline engine::Ref<T> _sharedInstance;

private:
    static engine::GameObject* FromClassTag() {
        if constexpr (requires { T::classTag(); }) {
            const ClassTag tag = T::classTag();
            if (tag.Path.empty()) return nullptr;
            auto* templ = engine::Resources::Load<engine::GameObject>(tag.Path);
            if (!templ) return nullptr;
            engine::GameObject* go = engine::Instantiate(templ);
            go->SetName(templ->name());
            _sharedInstance = go->GetComponent<T>();
            return go;
        }
        return nullptr;
    }
};
