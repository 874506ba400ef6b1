#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Padding inside a rect.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// Content form: [left, right, top, bottom] or {"left": .., ...}.
void from_json(const nlohmann::json& j, RectOffset& o);

}  // namespace engine
