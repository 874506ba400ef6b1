#pragma once
#include <vector>

#include "engine/Engine.h"

/// Takes its object out of its parent into a new root object of the same name, optionally moving it to
/// one of several positions picked at random.
class DetachFromParentScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_RecenterRef;
    std::vector<engine::Ref<engine::Transform>> m_RecenteringPositions;

    void Awake() override;
};
