#pragma once
#include "engine/Engine.h"

/// A path marker that runs along the nodes of a path and removes itself at the end.
class NavigationHelper : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_NextPathNode;
    float m_Speed = 5.0f;
    float m_Acceleration = 0.03f;
    float m_MaxSpeed = 20.0f;

    void Initialize(engine::GameObject* node);
    void Update() override;
};
