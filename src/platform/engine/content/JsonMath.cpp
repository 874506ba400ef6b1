/*
 * Teaches the JSON library to convert the engine's math types; its `get<T>()` finds these
 * functions by argument-dependent lookup. Reading goes through `At`, which accepts a list or an
 * object and fills gaps with a fallback, while writing produces a list that the matching reader
 * accepts.
 */
#include "engine/content/JsonMath.h"

#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

float At(const nlohmann::json& j, size_t i, const char* key, float fallback) {
    // A short list or a missing key yields the fallback, but an element that is present and not a
    // number throws from `get`.
    if (j.is_array()) return i < j.size() ? j[i].get<float>() : fallback;
    if (j.is_object()) return j.contains(key) ? j[key].get<float>() : fallback;
    throw nlohmann::json::type_error::create(302, "expected a list of numbers or an object", &j);
}

}  // namespace

void from_json(const nlohmann::json& j, Vector2& v) {
    v = Vector2(At(j, 0, "x", 0), At(j, 1, "y", 0));
}
void to_json(nlohmann::json& j, const Vector2& v) {
    j = {v.x, v.y};
}
void from_json(const nlohmann::json& j, Vector3& v) {
    v = Vector3(At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0));
}
void to_json(nlohmann::json& j, const Vector3& v) {
    j = {v.x, v.y, v.z};
}
void from_json(const nlohmann::json& j, Vector4& v) {
    v = Vector4(At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0), At(j, 3, "w", 0));
}
void to_json(nlohmann::json& j, const Vector4& v) {
    j = {v.x, v.y, v.z, v.w};
}

void from_json(const nlohmann::json& j, Quaternion& q) {
    // Four elements, or an object with "w", mean raw components; other shapes mean Euler angles.
    // So [0, 90, 0] becomes `Euler(0, 90, 0)`, while [0, 0, 0, 1] is taken as x, y, z, w.
    const bool four = (j.is_array() && j.size() == 4) || (j.is_object() && j.contains("w"));
    if (four)
        q = Quaternion(At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0), At(j, 3, "w", 1));
    else
        q = Quaternion::Euler(At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "z", 0));
}
void to_json(nlohmann::json& j, const Quaternion& q) {
    j = {q.x, q.y, q.z, q.w};
}

void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_string()) {
        Color parsed;
        if (!ColorUtility::TryParseHtmlString(j.get<std::string>(), parsed))
            throw nlohmann::json::type_error::create(302, "not a colour: " + j.get<std::string>(), &j);
        c = parsed;
        return;
    }
    // Alpha falls back to 1, so [1, 0, 0] is opaque red.
    c = Color(At(j, 0, "r", 0), At(j, 1, "g", 0), At(j, 2, "b", 0), At(j, 3, "a", 1));
}
void to_json(nlohmann::json& j, const Color& c) {
    j = {c.r, c.g, c.b, c.a};
}

void from_json(const nlohmann::json& j, Rect& r) {
    r = Rect(At(j, 0, "x", 0), At(j, 1, "y", 0), At(j, 2, "width", 0), At(j, 3, "height", 0));
}
void to_json(nlohmann::json& j, const Rect& r) {
    j = {r.x, r.y, r.width, r.height};
}

}  // namespace engine
