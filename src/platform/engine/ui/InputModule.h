#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// A platform input module on the event system's object. The event system reads the platform's input
/// itself; modules carry only the settings the game configures.
class InputModule : public UIBehaviour {
public:
    /// Kept active even where the platform would choose another module.
    bool forceModuleActive = false;
};

}  // namespace engine
