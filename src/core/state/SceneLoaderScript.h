#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

/// Adds further scenes to the one being loaded.
class SceneLoaderScript : public engine::Behaviour {
public:
    std::vector<std::string> m_AdditiveSceneList;

    void Awake() override;
};
