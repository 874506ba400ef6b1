/*
 * Answers a component's questions about name, tag and activity through the GameObject it is
 * attached to, with a fallback for when there is none. Messages go the same way and are dropped
 * without an owner. Switching a component on or off reaches the World only while its object is
 * active in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Only the Object part and the type record are copied. The copy starts with no owner, in no
// callback list and with its lifecycle flags cleared.
Component::Component(const Component& other) : Object(other), m_type(other.m_type) {}
Component::~Component() = default;

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}

const std::string& Component::tag() const {
    // The function returns a reference, so the empty fallback must outlive the call.
    static const std::string none;
    return m_gameObject ? m_gameObject->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const {
    return m_gameObject && m_gameObject->CompareTag(tag);
}

const std::string& Component::name() const {
    return m_gameObject ? m_gameObject->name() : Object::name();
}

void Component::SetName(std::string name) {
    // The name belongs to the object, so renaming one attached component renames it for its
    // siblings too.
    if (m_gameObject)
        m_gameObject->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

bool Component::IsRunning() const {
    return m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions opts) const {
    if (m_gameObject) m_gameObject->SendMessage(method, std::move(arg), opts);
}
void Component::BroadcastMessage(std::string_view method, MessageArg arg, SendMessageOptions opts) const {
    if (m_gameObject) m_gameObject->BroadcastMessage(method, std::move(arg), opts);
}
void Component::SendMessageUpwards(std::string_view method, MessageArg arg, SendMessageOptions opts) const {
    if (m_gameObject) m_gameObject->SendMessageUpwards(method, std::move(arg), opts);
}

void SwitchableComponent::SetEnabled(bool value) {
    // Setting the same value again must not repeat the enable or disable step.
    if (m_enabled == value) return;
    m_enabled = value;
    GameObject* go = gameObject();
    // On an inactive object only the flag changes.
    if (!go || !go->activeInHierarchy()) return;
    if (value)
        World::Get().EnableComponent(this);
    else
        World::Get().DisableComponent(this);
}

bool SwitchableComponent::isActiveAndEnabled() const {
    return m_enabled && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
