#include "core/foundations/binding/SceneObjectExtension.h"

#include "core/foundations/binding/IDelayedActivator.h"
#include "engine/Debug.h"
#include "engine/core/Instantiate.h"

namespace RuntarEngine::Extension {

engine::GameObject* SceneObjectExtension::InstantiateChild(engine::GameObject* parent,
                                                           const engine::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    auto* copy = engine::Instantiate(templateObject);
    if (!copy) return nullptr;
    copy->SetName(templateObject->name());
    if (parent) copy->transform()->SetParent(parent->transform(), false);
    return copy;
}

void SceneObjectExtension::SetActiveIn(engine::GameObject* target, float seconds, bool state) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("StateActivator");
    if (!type) {
        engine::Debug::LogError("SetActiveIn: no StateActivator component type");
        return;
    }
    auto* holder = engine::GameObject::Create("Activator");
    auto* activator = dynamic_cast<IDelayedActivator*>(holder->AddComponent(*type));
    if (!activator) {
        engine::Object::Destroy(holder);
        return;
    }
    activator->SetStateIn(target, seconds, state);
}

}  // namespace RuntarEngine::Extension
