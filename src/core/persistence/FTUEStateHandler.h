#pragma once
#include <string>
#include <tuple>
#include <utility>

#include "core/persistence/JsonRecord.h"
#include "core/shared/TutorialState.h"

/// A tutorial checkpoint record; also the player's saved tutorial record (JSON in the profile). The
/// tutorial manager lists its checkpoints in these and names the type `TutorialManager::FTUEStateHandler`.
class FTUEStateHandler {
public:
    using TutorialState = tutorial::TutorialState;

    TutorialState state = tutorial::PVP_LEVEL_1;
    std::string SceneToLoad;
    int stateStartindex = 0;

    bool IsStateMatched(TutorialState s) const { return state == s; }
    /// Loads the scene when the state matches and the scene is named; true when it did. Scene changes go
    /// through the tutorial's loading scene, so both are defined with the tutorial manager.
    bool CheckAndLoadScene(TutorialState s) const;
    void LoadScene() const;

    static auto JsonFields() {
        return std::make_tuple(JsonField("state", &FTUEStateHandler::state),
                               JsonField("SceneToLoad", &FTUEStateHandler::SceneToLoad),
                               JsonField("stateStartindex", &FTUEStateHandler::stateStartindex));
    }
    static auto ContentFields() {
        return std::make_tuple(std::pair{"state", &FTUEStateHandler::state},
                               std::pair{"SceneToLoad", &FTUEStateHandler::SceneToLoad},
                               std::pair{"stateStartindex", &FTUEStateHandler::stateStartindex});
    }
};
