#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;

/// Something attached to a scene object. The engine creates it through its TypeInfo.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    const std::string& name() const;
    void SetName(std::string name) override;
    const TypeInfo& typeInfo() const { return *m_type; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view method, MessageArg arg = {},
                     SendMessageOptions opts = SendMessageOptions::DontRequireReceiver) const;
    void BroadcastMessage(std::string_view method, MessageArg arg = {},
                          SendMessageOptions opts = SendMessageOptions::DontRequireReceiver) const;
    void SendMessageUpwards(std::string_view method, MessageArg arg = {},
                            SendMessageOptions opts = SendMessageOptions::DontRequireReceiver) const;

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    /// Whether the engine should run this component's callbacks now.
    virtual bool IsRunning() const;

protected:
    // Engine-side hooks of built-in components (physics, rendering, UI); game code uses Behaviour's.
    virtual void OnAttached() {}
    virtual void OnCreated() {}
    virtual void OnEnabledChanged(bool /*enabled*/) {}
    virtual void OnRemoved() {}

private:
    friend class GameObject;
    friend class World;
    friend class CallbackList;
    GameObject* m_gameObject = nullptr;
    const TypeInfo* m_type = nullptr;
    bool m_awoken = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not since
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyQueued = false;
    bool m_isBehaviour = false;  // known when added, so the lifecycle needs no type test
    bool m_isSwitchable = false;
    std::uint64_t m_seq = 0;
    std::int32_t m_listSlots[4] = {-1, -1, -1, -1};  // place in each of the world's frame callback lists
};

/// A component with an enabled switch.
class SwitchableComponent : public Component {
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsRunning() const override { return isActiveAndEnabled(); }

private:
    friend class World;
    friend class ContentLoader;
    bool m_enabled = true;
};

namespace detail {
template <class T>
bool ConvertsTo(const Object& o) {
    // Every object is an Object: no cast to test, and none whose null check the compiler would flag.
    if constexpr (std::is_convertible_v<const Object*, const T*>)
        return true;
    else
        return dynamic_cast<const T*>(&o) != nullptr;
}

/// `c` as the interface T (known to convert): through the offset its type record learnt, or a cast.
template <class T>
T* CrossCast(Component* c, const TypeInfo& target) {
    const TypeInfo& own = c->typeInfo();
    const std::type_info& exact = typeid(*c);
    if (const auto* known = own.KnownCross(target.id, exact))
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + known->offset);
    T* t = dynamic_cast<T*>(c);
    if (t) own.KeepCross(target.id, exact, reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c));
    return t;
}
}  // namespace detail

/// `c` as a T, or nullptr: the type test goes through the component's type record, so a miss costs no
/// cast. T's record is looked up once and kept: passes test every rect or renderer they visit.
template <class T>
T* ComponentAs(Component* c) {
    static const TypeInfo& record = TypeInfo::Of<T>();
    if (!c || !c->typeInfo().IsKindOf(record, &detail::ConvertsTo<T>, *c)) return nullptr;
    // A component type reached by a plain downcast needs no second test; interfaces are crossed by an offset
    // the record keeps.
    if constexpr (requires(Component * p) { static_cast<T*>(p); })
        return static_cast<T*>(c);
    else
        return detail::CrossCast<T>(c, record);
}

}  // namespace engine
