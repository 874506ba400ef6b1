/*
 * Turns a tutorial state into text through a switch generated from the same list that defines the
 * enumeration.
 */
#include "core/shared/TutorialStateName.h"

namespace tutorial {

std::string TutorialStateName(TutorialState state) {
    switch (state) {
#define TUTORIAL_STATE(name, number) \
    case name:                       \
        return #name;
#include "core/shared/TutorialStateList.inc"
#undef TUTORIAL_STATE
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace tutorial
