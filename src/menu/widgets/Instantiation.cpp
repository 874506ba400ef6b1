/*
 * Copies and destroys scene objects and moves its own object within the hierarchy. Start copies
 * the listed templates, while the other operations are registered by method name. Null arguments
 * and empty list entries are skipped.
 */
#include "menu/widgets/Instantiation.h"

ENGINE_COMPONENT(Instantiation) {
    type.Field("sceneObjects", &Instantiation::sceneObjects);
    type.Method("InstanciateSceneObject", &Instantiation::InstanciateSceneObject);
    type.Method("DeleteSceneObject", &Instantiation::DeleteSceneObject);
    type.Method("SetParentAsLastSibling", &Instantiation::SetParentAsLastSibling);
}

void Instantiation::Start() {
    for (auto& original : sceneObjects)
        if (original) engine::Instantiate(original.get());
}

void Instantiation::InstanciateSceneObject(engine::GameObject* sceneObject) {
    // This copy gets a parent, unlike those made in Start.
    if (sceneObject) engine::Instantiate(sceneObject, transform(), false);
}

void Instantiation::DeleteSceneObject(engine::GameObject* sceneObject) {
    if (sceneObject) engine::Object::Destroy(sceneObject);
}

void Instantiation::SetParentAsLastSibling(engine::GameObject* parent) {
    if (!parent) return;
    // The parent comes first, since the sibling order set next counts among the new parent's
    // children.
    transform()->SetParent(parent->transform(), true);
    transform()->SetAsLastSibling();
}
