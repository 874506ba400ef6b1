/*
 * Polls the touches, converts them to world points and tests them against screen areas. The area
 * tests for renderers and boxes narrow down to a screen rectangle, which is then compared with
 * each touch. These rectangles measure y from the top of the screen while touches measure it from
 * the bottom, so building and testing a rectangle must flip y in the same way.
 */
#include "hud/controls/InputManager.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void InputManager::FixedUpdate() {
    // An unlock request takes effect at the next fixed step, not at once, and is used up there.
    if (unlock) {
        _isActive = true;
        unlock = false;
    }
}

bool InputManager::GetSingleInput() {
    return Input::touchCount() > 0;
}

// Reads the first touch only; point keeps its old value when there is none.
bool InputManager::GetSingleInput(Vector2& point) {
    if (Input::touchCount() == 0) return false;
    point = Input::GetTouch(0).position;
    return true;
}

bool InputManager::GetSingleWorldInput(const engine::Camera* camera, Vector3& point) {
    Vector2 screen;
    if (!camera || !GetSingleInput(screen)) return false;
    point = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    return true;
}

bool InputManager::GetAllInputs(std::vector<Vector2>& points) {
    points.clear();
    if (Input::touchCount() == 0) return false;
    for (const auto& t : Input::touches()) points.push_back(t.position);
    return true;
}

bool InputManager::GetAllWorldInputs(const engine::Camera* camera, std::vector<Vector2>& points) {
    // A null camera returns before the list is cleared, while having no touches leaves it empty.
    if (!camera || !GetAllInputs(points)) return false;
    for (auto& p : points) p = camera->ScreenToWorldPoint(Vector3(p.x, p.y, 0.0f)).xy();
    return true;
}

bool InputManager::isAreaTouched(const engine::Camera*, const engine::Rect& screenRect) {
    std::vector<Vector2> points;
    if (!GetAllInputs(points)) return false;
    for (const auto& p : points)
        if (touchInsideArea(p, screenRect)) return true;
    return false;
}

engine::Rect InputManager::ScreenRectOf(const engine::Camera* camera, const engine::Bounds& box) {
    if (!camera) return {};
    const float h = static_cast<float>(engine::Screen::height());
    const Vector3 a = camera->WorldToScreenPoint(box.min());
    const Vector3 b = camera->WorldToScreenPoint(box.max());
    // On a screen 480 high, a box projected from 330 to 380 gets y = 100 and height 150 - 100 =
    // 50.
    return {a.x, h - b.y, b.x - a.x, (h - a.y) - (h - b.y)};
}

bool InputManager::isAreaTouched(const engine::Camera* camera, const engine::Bounds& worldBox) {
    return camera && isAreaTouched(camera, ScreenRectOf(camera, worldBox));
}

bool InputManager::isAreaTouched(const engine::Camera* camera, const Vector3& centre, const Vector3& size) {
    return isAreaTouched(camera, engine::Bounds(centre, size));
}

bool InputManager::isAreaTouched(const engine::Camera* camera, const engine::Renderer* renderer) {
    return renderer && isAreaTouched(camera, renderer->bounds());
}

bool InputManager::touchInsideArea(const Vector2& p, const engine::Rect& r) {
    // Despite its name, top is the lower edge counted from the bottom: y 100 and height 50 on a
    // 480 screen accept touches between 330 and 380, borders excluded.
    const float top = static_cast<float>(engine::Screen::height()) - (r.y + r.height);
    return p.x > r.x && p.x < r.x + r.width && p.y > top && p.y < top + r.height;
}

engine::Quaternion InputManager::SnapRotation(const engine::Quaternion& rotation, float snapAngle) {
    Vector3 e = rotation.eulerAngles();
    // Drops the remainder rather than rounding to the nearest step: with a snapAngle of 45, 100
    // becomes 90 and 89 becomes 45. A snapAngle of 0 makes std::fmod return NaN.
    e.y -= std::fmod(e.y, snapAngle);
    return engine::Quaternion::Euler(e);
}

ENGINE_COMPONENT(InputManager) {}
