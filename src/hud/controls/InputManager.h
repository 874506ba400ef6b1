#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

/// The panel framework's touch utility: the switch that lets panel functions run, the first touch as a
/// screen or world point, and tests of touches against screen areas. All its state is shared.
///
/// Screen rectangles have their origin at the top left (y grows downwards); touches at the bottom left.
class InputManager : public engine::Behaviour {
public:
    static inline bool _isActive = true;
    /// A request to allow input, carried out at the next physics step.
    static inline bool unlock = false;
    static inline bool _Animating = false;

    /// Whether panel functions may run.
    static bool isActive() { return _isActive && !_Animating; }
    /// Stores a request only; input follows at the next physics step.
    static void SetIsActive(bool value) { unlock = value; }

    void FixedUpdate() override;

    static bool GetSingleInput();
    static bool GetSingleInput(engine::Vector2& point);
    static bool GetSingleWorldInput(const engine::Camera* camera, engine::Vector3& point);
    static bool GetAllInputs(std::vector<engine::Vector2>& points);
    static bool GetAllWorldInputs(const engine::Camera* camera, std::vector<engine::Vector2>& points);

    static bool isAreaTouched(const engine::Camera* camera, const engine::Rect& screenRect);
    static bool isAreaTouched(const engine::Camera* camera, const engine::Bounds& worldBox);
    static bool isAreaTouched(const engine::Camera* camera, const engine::Vector3& centre,
                              const engine::Vector3& size);
    static bool isAreaTouched(const engine::Camera* camera, const engine::Renderer* renderer);
    /// Strictly inside, the rectangle taken from the top left of the screen.
    static bool touchInsideArea(const engine::Vector2& position, const engine::Rect& rect);
    /// The rectangle on screen that a world box projects to.
    static engine::Rect ScreenRectOf(const engine::Camera* camera, const engine::Bounds& worldBox);
    /// Snaps the angle about y down to a multiple of `snapAngle` degrees.
    static engine::Quaternion SnapRotation(const engine::Quaternion& rotation, float snapAngle);
};
