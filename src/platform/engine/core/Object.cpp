/*
 * Gives each object its identity, an id and a shared life token, and passes destruction requests
 * on to the World. A Ref shares the token, so it can still tell that the object is gone after its
 * memory is freed.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
int NextInstanceId() {
    // Atomic, so objects built on different threads get different ids; the first is 1.
    static std::atomic<int> next{0};
    return ++next;
}
}  // namespace

Object::Object() : m_instanceId(NextInstanceId()), m_life(std::make_shared<LifeToken>()) {}
Object::Object(std::string name) : Object() {
    m_name = std::move(name);
}
Object::Object(const Object& other) : Object() {
    m_name = other.m_name;
}
Object::~Object() {
    m_life->alive = false;
}

void Object::SetName(std::string name) {
    // Runs before the assignment, so an override can still read the old name.
    OnRenaming(name);
    m_name = std::move(name);
}

void Object::Destroy(Object* obj, float delay) {
    World::Get().Destroy(obj, delay);
}
void Object::DestroyImmediate(Object* obj) {
    World::Get().DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!IsPresent(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        World::Get().DontDestroyOnLoad(go);
    else if (auto* c = dynamic_cast<Component*>(obj); c && c->gameObject())
        World::Get().DontDestroyOnLoad(c->gameObject());
}

}  // namespace engine
