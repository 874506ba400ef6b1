/*
 * Casts the number to the enum and delegates the naming.
 */
#include "TutorialStateNames.h"

#include "core/shared/TutorialStateName.h"

std::string TutorialStateName(int state) {
    return tutorial::TutorialStateName(static_cast<tutorial::TutorialState>(state));
}
