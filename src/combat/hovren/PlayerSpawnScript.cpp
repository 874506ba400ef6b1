/*
 * Overwrites the yaw with 180 degrees on Awake, keeping the other two angles.
 */
#include "combat/hovren/PlayerSpawnScript.h"

void PlayerSpawnScript::Awake() {
    engine::Vector3 euler = transform()->eulerAngles();
    euler.y = 180.0f;
    transform()->SetEulerAngles(euler);
}

ENGINE_COMPONENT(PlayerSpawnScript) {}
