/*
 * Reads padding from JSON in either its array or its object form.
 */
#include "engine/ui/RectOffset.h"

#include <nlohmann/json.hpp>

namespace engine {

void from_json(const nlohmann::json& j, RectOffset& o) {
    if (j.is_array()) {
        // Missing entries count as 0: [4, 8] gives left 4, right 8, top 0, bottom 0.
        const auto at = [&](std::size_t i) { return i < j.size() ? j[i].get<int>() : 0; };
        o = {at(0), at(1), at(2), at(3)};
        return;
    }
    o = {j.value("left", 0), j.value("right", 0), j.value("top", 0), j.value("bottom", 0)};
}

}  // namespace engine
