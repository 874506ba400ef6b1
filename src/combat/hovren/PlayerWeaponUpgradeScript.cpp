/*
 * Registers the component with the engine, exposing no fields or methods.
 */
#include "combat/hovren/PlayerWeaponUpgradeScript.h"

ENGINE_COMPONENT(PlayerWeaponUpgradeScript) {}
