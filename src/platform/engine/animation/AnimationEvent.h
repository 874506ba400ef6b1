#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Object;

/// A call placed at a time in a clip: `functionName` is called by name on the animated object's
/// components, with the parameter that matches the method's own parameter type.
class AnimationEvent {
public:
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    Ref<Object> objectReferenceParameter;
    SendMessageOptions messageOptions = SendMessageOptions::RequireReceiver;

    /// Calls the method on every component of `target` that registers it; with no receiver and
    /// RequireReceiver, logs an error naming the clip.
    void Send(GameObject* target, const std::string& clipName) const;
};

/// Content: {"time": 0.5, "functionName": "Fire", "floatParameter": 1, "intParameter": 2,
/// "stringParameter": "x", "requireReceiver": false}
void from_json(const nlohmann::json& j, AnimationEvent& e);

}  // namespace engine
