#pragma once
#include <string>
#include <variant>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Object;

/// The argument of a by-name call: none, an object, or one plain value.
using MessageArg =
    std::variant<std::monostate, GameObject*, Object*, float, int, bool, Vector3, double, std::string>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace engine
