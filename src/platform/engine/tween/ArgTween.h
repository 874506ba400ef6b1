#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {

/// The second tween facility: tweens a scene object by a table of named arguments and, when done, calls a
/// method by name on a target. Runs as a component added to the moved object, removed when it ends.
///
/// MoveTo arguments: "position" (Vector3, or a GameObject whose position is taken), "time" (seconds, default
/// 1) or "speed" (units a second), "delay", "easetype" (a name such as "linear", "easeOutExpo" (default),
/// "easeInOutSine", or an Ease), "islocal", "ignoretimescale", "onstart"/"onstarttarget"/"onstartparams",
/// "oncomplete"/"oncompletetarget"/"oncompleteparams" (the target defaults to the moved object).
class ArgTween : public Behaviour {
public:
    using Value =
        std::variant<float, int, double, bool, std::string, const char*, Vector3, GameObject*, Ease>;
    using Args = std::map<std::string, Value>;

    /// A table from alternating names and values: Hash({"position", p, "time", 1.0f}).
    static Args Hash(std::initializer_list<Value> namesAndValues);
    static void MoveTo(GameObject* target, const Args& args);
    /// Moves to `position` over `time` with the default ease.
    static void MoveTo(GameObject* target, const Vector3& position, float time);
    /// Stops (and removes) every ArgTween on the object.
    static void Stop(GameObject* target);
    static int Count(GameObject* target);

    void Update() override;

private:
    void Begin();
    void Finish();
    void Call(const char* method, const char* target, const char* params);
    float Number(const std::string& key, float fallback) const;
    bool Flag(const std::string& key) const;

    Args m_args;
    Vector3 m_from;
    Vector3 m_to;
    float m_time = 1.0f;
    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    Ease m_ease = Ease::OutExpo;
    bool m_local = false;
    bool m_started = false;
    bool m_done = false;
};

}  // namespace engine
