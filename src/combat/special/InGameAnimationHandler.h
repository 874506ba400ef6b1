/*
 * Holds one tutorial state with the objects and the switch value that go with it, and lists its
 * fields by name for generic access.
 */
#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "core/shared/TutorialState.h"
#include "engine/Engine.h"

/// Scene objects switched on or off when the tutorial is in one state.
class InGameAnimationHandler {
public:
    tutorial::TutorialState m_SelectedState = tutorial::PVP_LEVEL_1;
    std::vector<engine::Ref<engine::GameObject>> SceneObjectList;
    bool m_Enable = false;

    // Pairs each name with a member pointer; a field left out here cannot be reached through this
    // list.
    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_SelectedState", &InGameAnimationHandler::m_SelectedState},
                               std::pair{"SceneObjectList", &InGameAnimationHandler::SceneObjectList},
                               std::pair{"m_Enable", &InGameAnimationHandler::m_Enable});
    }
};
