#pragma once
#include <string>

#include "engine/content/DataAsset.h"

/// Base of the objective content assets. For now only the keys the game state reads when it reports a
/// mission's end.
class MissionObjectiveBase : public engine::DataAsset {
public:
    /// Localisation key of the objective's description and result row.
    std::string m_descriptionKey;
    /// Localisation key of the result text when this objective decides a loss.
    std::string m_loseResultKey;
};
