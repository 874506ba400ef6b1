/*
 * Delivers a clip's event as a call by name on the target's components, and reads events from
 * JSON. Send looks the method up on each component, and ArgFor picks the event field that fits the
 * method's parameter type.
 */
#include "engine/animation/AnimationEvent.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/Engine.h"

namespace engine {
namespace {

MessageArg ArgFor(const AnimationEvent& e, const std::type_info* type) {
    if (!type) return {};
    if (*type == typeid(float)) return e.floatParameter;
    if (*type == typeid(double)) return static_cast<double>(e.floatParameter);
    if (*type == typeid(int)) return e.intParameter;
    if (*type == typeid(bool)) return e.intParameter != 0;
    if (*type == typeid(std::string)) return e.stringParameter;
    // Gives null when the referenced object is not a GameObject.
    if (*type == typeid(GameObject*)) return dynamic_cast<GameObject*>(e.objectReferenceParameter.get());
    if (*type == typeid(Object*)) return e.objectReferenceParameter.get();
    return {};
}

}  // namespace

void AnimationEvent::Send(GameObject* target, const std::string& clipName) const {
    if (!IsPresent(target) || functionName.empty()) return;
    bool received = false;
    std::vector<Component*> comps;
    // Works on a copy of the pointers, because a called method may add or remove components and so
    // upset a loop over the live list.
    for (auto& c : target->components()) comps.push_back(c.get());
    // Taken before the first call: a method may destroy the target, after which only the token can
    // be asked.
    auto life = target->lifeToken();
    for (Component* c : comps) {
        if (!life->alive) break;
        // An earlier call in this loop may have destroyed this component.
        if (!IsPresent(c)) continue;
        const MethodEntry* m = c->typeInfo().FindMethod(functionName);
        if (!m) continue;
        received = true;
        m->call(*c, ArgFor(*this, m->argType));
    }
    if (!received && messageOptions == SendMessageOptions::RequireReceiver)
        Debug::LogError("AnimationEvent '" + functionName + "' on animation '" + clipName +
                        "' has no receiver");
}

// Missing fields get defaults, so an event without requireReceiver logs an error when nothing
// receives it. A value that is not an object throws.
void from_json(const nlohmann::json& j, AnimationEvent& e) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an animation event is an object", &j);
    e.time = j.value("time", 0.0f);
    e.functionName = j.value("functionName", std::string());
    e.stringParameter = j.value("stringParameter", std::string());
    e.floatParameter = j.value("floatParameter", 0.0f);
    e.intParameter = j.value("intParameter", 0);
    e.messageOptions = j.value("requireReceiver", true) ? SendMessageOptions::RequireReceiver
                                                        : SendMessageOptions::DontRequireReceiver;
}

}  // namespace engine
