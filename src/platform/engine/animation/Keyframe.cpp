/*
 * Reads a curve key from either a compact array or an object with named fields.
 */
#include "engine/animation/Keyframe.h"

#include <nlohmann/json.hpp>

namespace engine {

void from_json(const nlohmann::json& j, Keyframe& k) {
    if (j.is_array()) {
        // Time and value are mandatory in the array form, while the object form defaults both to
        // 0.
        if (j.size() < 2) throw nlohmann::json::other_error::create(501, "a key needs time and value", &j);
        k.time = j[0].get<float>();
        k.value = j[1].get<float>();
        // With [1, 5, 0.5] the in-tangent becomes 0.5 and the out-tangent keeps what k already
        // held.
        if (j.size() > 2) k.inTangent = j[2].get<float>();
        if (j.size() > 3) k.outTangent = j[3].get<float>();
        return;
    }
    k.time = j.value("time", 0.0f);
    k.value = j.value("value", 0.0f);
    k.inTangent = j.value("inTangent", 0.0f);
    k.outTangent = j.value("outTangent", 0.0f);
    k.inWeight = j.value("inWeight", 1.0f / 3.0f);
    k.outWeight = j.value("outWeight", 1.0f / 3.0f);
    k.weightedMode = static_cast<WeightedMode>(j.value("weightedMode", 0));
}

}  // namespace engine
