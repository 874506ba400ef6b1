#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimatorControllerParameterType.h"
#include "engine/content/DataAsset.h"

namespace engine {

/// The state machine an Animator runs, from content:
/// {"type": "AnimatorController",
///  "parameters": [{"name": "Speed", "type": "Float", "default": 0}, {"name": "Go", "type": "Trigger"}],
///  "states": [{"name": "Idle", "clip": "Anim/Idle", "loop": true}, {"name": "Wave", "length": 2}],
///  "defaultState": "Idle",
///  "transitions": [{"from": "Idle" | "Any", "to": "Wave", "conditions": [{"parameter": "Go", "mode": "If"}],
///                   "hasExitTime": false, "exitTime": 1}]}
/// A state's length is its clip's (a resource path) when it names one, else "length".
class AnimatorController : public DataAsset {
public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultValue = 0.0f;
    };
    struct State {
        std::string name;
        std::string tag;
        std::string clip;  ///< resource path of an AnimationClip
        float length = 0.0f;
        bool loop = false;
        float speed = 1.0f;
    };
    enum class ConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from;  ///< "Any" for every state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;  ///< normalised time of the source state
    };

    std::vector<Parameter> m_parameters;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::string m_defaultState;

    const State* FindState(const std::string& name) const;
};

void from_json(const nlohmann::json& j, AnimatorController::Parameter& p);
void from_json(const nlohmann::json& j, AnimatorController::State& s);
void from_json(const nlohmann::json& j, AnimatorController::Condition& c);
void from_json(const nlohmann::json& j, AnimatorController::Transition& t);

}  // namespace engine
