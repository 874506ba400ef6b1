#pragma once
#include <string>

#include "core/shared/TutorialState.h"

namespace tutorial {

/// The state's name as written in the tutorial's log lines; the number for a value outside the list.
std::string TutorialStateName(TutorialState state);

}  // namespace tutorial
