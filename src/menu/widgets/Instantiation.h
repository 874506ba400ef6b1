#pragma once
#include <vector>

#include "engine/Engine.h"

/// Makes copies of scene objects and re-parents objects.
class Instantiation : public engine::Behaviour {
public:
    /// Templates copied on the first frame.
    std::vector<engine::Ref<engine::GameObject>> sceneObjects;

    void Start() override;
    /// A copy under this object, keeping the copy's local values.
    void InstanciateSceneObject(engine::GameObject* sceneObject);
    void DeleteSceneObject(engine::GameObject* sceneObject);
    /// Moves this object under `parent` as its last child (drawn on top), keeping its world position.
    void SetParentAsLastSibling(engine::GameObject* parent);
};
