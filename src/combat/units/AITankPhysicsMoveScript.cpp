#include "combat/units/AITankPhysicsMoveScript.h"

ENGINE_COMPONENT(AITankPhysicsMoveScript) {}
