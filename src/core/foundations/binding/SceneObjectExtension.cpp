#include "core/foundations/binding/SceneObjectExtension.h"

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

}  // namespace RuntarEngine::Extension
