#pragma once
#include "engine/Engine.h"

/// Makes sure one copy of a persistent object exists: on creation it copies its template when no scene
/// object carries the template's name, then removes itself.
class FactoryGameData : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_objectToSpawn;

    void Awake() override;
};
