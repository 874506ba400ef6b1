/*
 * Turns JSON into the parts of an animator state machine and looks its states up by name. The
 * from_json overloads are what the JSON library picks when it converts a value, or a vector of
 * values, to these types. They share one pattern: reject anything that is not an object, then read
 * key by key with a default for what is missing. Transitions refer to states, and conditions to
 * parameters, by name, and those names are not checked while reading.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace engine {
namespace {

// Throws the library's own type_error, so a caller that catches JSON errors handles this one too;
// the what text tells which kind of entry was wrong.
void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, std::string(what) + " is an object", &j);
}

}  // namespace

// Linear search where the first of several equal names wins. The pointer leads into m_states, so
// changing that vector can invalidate it; an unknown name gives nullptr.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

void from_json(const nlohmann::json& j, AnimatorController::Parameter& p) {
    RequireObject(j, "an animator parameter");
    p.name = j.value("name", std::string());
    const std::string type = j.value("type", std::string("Float"));
    using T = AnimatorControllerParameterType;
    // The match is case-sensitive and anything unknown becomes Float, so "int" reads as Float.
    p.type = type == "Int" ? T::Int : type == "Bool" ? T::Bool : type == "Trigger" ? T::Trigger : T::Float;
    if (j.contains("default")) {
        const auto& d = j["default"];
        // Defaults of every type share one float: true is stored as 1 and false as 0.
        p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
    }
}

void from_json(const nlohmann::json& j, AnimatorController::State& s) {
    RequireObject(j, "an animator state");
    s.name = j.value("name", std::string());
    s.tag = j.value("tag", std::string());
    s.clip = j.value("clip", std::string());
    s.length = j.value("length", 0.0f);
    s.loop = j.value("loop", false);
    s.speed = j.value("speed", 1.0f);
}

void from_json(const nlohmann::json& j, AnimatorController::Condition& c) {
    RequireObject(j, "an animator condition");
    c.parameter = j.value("parameter", std::string());
    const std::string mode = j.value("mode", std::string("If"));
    using M = AnimatorController::ConditionMode;
    // An unrecognised mode falls through the chain to If.
    c.mode = mode == "IfNot"      ? M::IfNot
             : mode == "Greater"  ? M::Greater
             : mode == "Less"     ? M::Less
             : mode == "Equals"   ? M::Equals
             : mode == "NotEqual" ? M::NotEqual
                                  : M::If;
    c.threshold = j.value("threshold", 0.0f);
}

void from_json(const nlohmann::json& j, AnimatorController::Transition& t) {
    RequireObject(j, "an animator transition");
    // A transition without "from" applies to every state.
    t.from = j.value("from", std::string("Any"));
    t.to = j.value("to", std::string());
    // Each element goes through the Condition overload above, so one entry that is not an object
    // makes the whole transition throw.
    if (j.contains("conditions"))
        t.conditions = j["conditions"].get<std::vector<AnimatorController::Condition>>();
    t.hasExitTime = j.value("hasExitTime", false);
    t.exitTime = j.value("exitTime", 1.0f);
}

ENGINE_COMPONENT(AnimatorController) {
    type.Base<DataAsset>()
        .Field("parameters", &AnimatorController::m_parameters)
        .Field("states", &AnimatorController::m_states)
        .Field("transitions", &AnimatorController::m_transitions)
        .Field("defaultState", &AnimatorController::m_defaultState);
}

}  // namespace engine
