#include "combat/special/JammerJeepFunctionality.h"

ENGINE_COMPONENT(JammerJeepFunctionality) {}
