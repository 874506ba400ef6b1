#pragma once
#include <string>

/// The name of a tutorial state for the autopilot's log ("CINE_START"); the number itself when unknown.
std::string TutorialStateName(int state);
