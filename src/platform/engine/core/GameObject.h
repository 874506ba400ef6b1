#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Transform;
struct SceneData;
namespace detail {
class ObjectTags;
}

/// A scene object: name, tag, layer, active flag, a transform and components.
class GameObject : public Object {
public:
    /// Makes an empty, active object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    /// The same, with a transform of a type that replaces Transform (a RectTransform).
    static GameObject* Create(std::string name, const TypeInfo& transformType);
    ~GameObject() override;

    Transform* transform() const { return m_transform; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool value);
    /// The scene holding the object (nullptr for templates loaded as assets).
    SceneData* scene() const { return m_scene; }
    bool isTemplate() const;

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeInfo::Of<T>()));
    }
    Component* AddComponent(const TypeInfo& type);
    Component* GetComponent(std::string_view typeName) const;
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Calls `method` on every component of this object that has it; no receiver is needed.
    void SendMessage(std::string_view method, MessageArg arg = {},
                     SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);
    /// Same, on this object and all its descendants (active ones).
    void BroadcastMessage(std::string_view method, MessageArg arg = {},
                          SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);
    /// Same, on this object and its ancestors.
    void SendMessageUpwards(std::string_view method, MessageArg arg = {},
                            SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);

    /// An active object by name, or by hierarchy path ("Root/Child", "/Root/Child").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Every live object in the loaded scenes, depth first in scene and sibling order.
    static std::vector<GameObject*> AllInScenes(bool includeInactive);

protected:
    void OnRenaming(const std::string& next) override;

private:
    friend class World;
    friend class Transform;
    friend class ContentLoader;
    friend class detail::ObjectTags;
    explicit GameObject(std::string name);
    void CollectDescendants(std::vector<GameObject*>& out, bool includeInactive) const;
    template <class T>
    void CollectComponentsBelow(std::vector<T*>& out, bool includeInactive) const;
    // The transform's children, for the templates here (the transform is only declared in this header).
    std::size_t ChildCount() const;
    GameObject* Child(std::size_t index) const;

    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    std::size_t m_tagSlot = 0;  // place among the active objects of its tag, while active
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyQueued = false;
    bool m_staged = false;    // being built: no callbacks yet
    bool m_rootHeld = false;  // destroyed, but still listed among its scene's roots
    SceneData* m_scene = nullptr;
};

// ---- templates needing the full GameObject ----

template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Depth first, this object first, as `CollectDescendants` lists them, without listing them.
    if (!includeInactive && !m_activeInHierarchy && !isTemplate()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i)
        if (auto* t = Child(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
void GameObject::CollectComponentsBelow(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy && !isTemplate()) return;
    for (auto& c : m_components)
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    for (std::size_t i = 0, n = ChildCount(); i < n; ++i)
        Child(i)->CollectComponentsBelow(out, includeInactive);
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectComponentsBelow(out, includeInactive);
    return out;
}

template <class T>
T* Component::FindObjectOfType(bool includeInactive) {
    for (auto* go : GameObject::AllInScenes(includeInactive))
        for (auto& c : go->components())
            if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
}
template <class T>
std::vector<T*> Component::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (auto* go : GameObject::AllInScenes(includeInactive))
        for (auto& c : go->components())
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Component::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Component::FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
