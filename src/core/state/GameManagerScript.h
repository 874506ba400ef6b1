#pragma once
#include <vector>

#include "engine/Engine.h"

/// Makes sure the listed persistent objects exist once in a scene.
class GameManagerScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_TemplateList;

    void Awake() override;
    void Start() override;
    /// Creates each listed template that no scene object is named like, under the template's own name.
    void SpawnTemplates();
};
