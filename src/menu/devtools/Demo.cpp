/*
 * Runs one sphere cast per frame from the main camera and drops the result.
 */
#include "menu/devtools/Demo.h"

#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

ENGINE_COMPONENT(Demo) {}

void Demo::Update() {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    // Viewport coordinates run from 0 to 1, so 0.5 is the middle at any resolution.
    const auto ray = cam->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
    engine::RaycastHit hit;
    (void)engine::Physics::SphereCast(ray, kRadius, hit, kDistance);
}
