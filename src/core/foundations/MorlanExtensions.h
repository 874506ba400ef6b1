#pragma once
#include <string>

#include "engine/core/Transform.h"

namespace MorlanExtensions {

class Extensions {
public:
    /// Depth-first, pre-order search of `target` and its descendants for the first object named `name`.
    static engine::Transform* Search(engine::Transform* target, const std::string& name);
};

}  // namespace MorlanExtensions
