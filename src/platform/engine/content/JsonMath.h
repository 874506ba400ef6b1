#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Content writes vectors as arrays ([x, y, z]), rotations as Euler angles [x, y, z] or quaternions
// [x, y, z, w], colours as [r, g, b(, a)] or "#RRGGBB(AA)", rects as [x, y, width, height]. Objects with
// named members ({"x": 1, ...}) are read too.
namespace engine {

void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector4& v);
void to_json(nlohmann::json& j, const Vector4& v);
void from_json(const nlohmann::json& j, Quaternion& q);
void to_json(nlohmann::json& j, const Quaternion& q);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Rect& r);
void to_json(nlohmann::json& j, const Rect& r);

}  // namespace engine
