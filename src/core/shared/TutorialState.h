#pragma once

namespace tutorial {

/// The first-time tutorial's states, numbered by section (1xx first level, 2xx second level, 3xx and up
/// the menus). An unscoped enumeration: the tutorial's states are used as plain numbers in content and saves.
enum TutorialState : int {
#define TUTORIAL_STATE(name, number) name = number,
#include "core/shared/TutorialStateList.inc"
#undef TUTORIAL_STATE
};

}  // namespace tutorial
