/*
 * Moves a scene object to a position described by a table of named arguments, with one component
 * for each tween. MoveTo copies the table with lower-case names, insists on "position" and
 * attaches the component, but reads nothing else from it. The first Update runs Begin, which turns
 * the table into fields and calls the start method. Updates then use up the delay and ease between
 * two fixed end points until Finish sets the target, calls the completion method and destroys the
 * component. m_done marks a finished or stopped tween, which Update and Count then ignore.
 */
#include "engine/tween/ArgTween.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHelpers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/EaseManager.h"

namespace engine {

namespace {
// Gives the text of a value held as a std::string or a non-null C string, and nothing for other
// types.
std::optional<std::string> ArgText(const ArgTween::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* c = std::get_if<const char*>(&v); c && *c) return std::string(*c);
    return std::nullopt;
}

// The table keys are lower case and the name is lowered before the lookup, so "easeOutExpo" and
// "EASEOUTEXPO" both match. An unknown name ends up with the same ease as a tween that names none.
Ease EaseByName(const std::string& name) {
    static const std::map<std::string, Ease> names = {
        {"linear", Ease::Linear},
        {"easeinquad", Ease::InQuad},
        {"easeoutquad", Ease::OutQuad},
        {"easeinoutquad", Ease::InOutQuad},
        {"easeincubic", Ease::InCubic},
        {"easeoutcubic", Ease::OutCubic},
        {"easeinoutcubic", Ease::InOutCubic},
        {"easeinquart", Ease::InQuart},
        {"easeoutquart", Ease::OutQuart},
        {"easeinoutquart", Ease::InOutQuart},
        {"easeinquint", Ease::InQuint},
        {"easeoutquint", Ease::OutQuint},
        {"easeinoutquint", Ease::InOutQuint},
        {"easeinsine", Ease::InSine},
        {"easeoutsine", Ease::OutSine},
        {"easeinoutsine", Ease::InOutSine},
        {"easeinexpo", Ease::InExpo},
        {"easeoutexpo", Ease::OutExpo},
        {"easeinoutexpo", Ease::InOutExpo},
        {"easeincirc", Ease::InCirc},
        {"easeoutcirc", Ease::OutCirc},
        {"easeinoutcirc", Ease::InOutCirc},
        {"easeinbounce", Ease::InBounce},
        {"easeoutbounce", Ease::OutBounce},
        {"easeinoutbounce", Ease::InOutBounce},
        {"easeinback", Ease::InBack},
        {"easeoutback", Ease::OutBack},
        {"easeinoutback", Ease::InOutBack},
        {"easeinelastic", Ease::InElastic},
        {"easeoutelastic", Ease::OutElastic},
        {"easeinoutelastic", Ease::InOutElastic},
        {"spring", Ease::OutBack},
        {"punch", Ease::OutElastic},
    };
    auto it = names.find(TextHelpers::ToLower(name));
    if (it != names.end()) return it->second;
    Debug::LogWarning("ArgTween: unknown ease type '" + name + "', using easeOutExpo");
    return Ease::OutExpo;
}
}  // namespace

// Pairs up the flat list, with `name` pointing at a name still waiting for its value. A repeated
// name keeps its last value, even when the case differs.
ArgTween::Args ArgTween::Hash(std::initializer_list<Value> flat) {
    Args out;
    const Value* name = nullptr;
    for (const Value& v : flat) {
        if (!name) {
            name = &v;
            continue;
        }
        if (auto key = ArgText(*name))
            out[TextHelpers::ToLower(*key)] = v;
        else
            Debug::LogError("ArgTween.Hash: an argument name is not text");
        // Cleared after a bad name too, so its value is skipped with it and the later pairs stay
        // aligned.
        name = nullptr;
    }
    if (name) Debug::LogError("ArgTween.Hash: odd number of arguments; the last name has no value");
    return out;
}

void ArgTween::MoveTo(GameObject* target, const Args& args) {
    if (!target) {
        Debug::LogError("ArgTween.MoveTo: no target");
        return;
    }
    // A caller may fill Args without Hash, so the names are lowered here as well; the lookups
    // below use lower-case keys.
    Args lowered;
    for (const auto& [k, v] : args) lowered[TextHelpers::ToLower(k)] = v;
    if (!lowered.count("position")) {
        Debug::LogError("ArgTween.MoveTo on '" + target->name() + "': no \"position\"");
        return;
    }
    // The table is stored only after AddComponent returns, which is why Begin waits for the first
    // Update.
    auto* t = target->AddComponent<ArgTween>();
    if (t) t->m_args = std::move(lowered);
}

void ArgTween::MoveTo(GameObject* target, const Vector3& position, float time) {
    MoveTo(target, Args{{"position", position}, {"time", time}});
}

void ArgTween::Stop(GameObject* target) {
    if (!target) return;
    for (auto* t : target->GetComponents<ArgTween>()) {
        // Set before Destroy so that Update and Count ignore the tween from this point. The object
        // stays where it is and "oncomplete" is not called.
        t->m_done = true;
        Object::Destroy(t);
    }
}

int ArgTween::Count(GameObject* target) {
    if (!target) return 0;
    int n = 0;
    for (auto* t : target->GetComponents<ArgTween>()) n += t->m_done ? 0 : 1;
    return n;
}

// Accepts float, double and int, so 1, 1.0 and 1.0f all work. A missing key gives the fallback
// silently, a value of another type gives it with a warning.
float ArgTween::Number(const std::string& key, float fallback) const {
    auto it = m_args.find(key);
    if (it == m_args.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    Debug::LogWarning("ArgTween: \"" + key + "\" is not a number");
    return fallback;
}

// Only a real bool counts: the int 1 or the text "true" reads as false.
bool ArgTween::Flag(const std::string& key) const {
    auto it = m_args.find(key);
    if (it == m_args.end()) return false;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    return false;
}

void ArgTween::Begin() {
    m_started = true;
    m_local = Flag("islocal");
    m_delay = std::max(0.0f, Number("delay", 0.0f));
    Transform* t = transform();
    // The start point is taken at the first Update, so a move made after MoveTo was called is
    // included.
    m_from = m_local ? t->localPosition() : t->position();
    const Value& p = m_args.at("position");
    // A GameObject's position is sampled once, so the tween does not follow it. If that object is
    // gone, the tween runs its time in place and still completes.
    if (auto* v = std::get_if<Vector3>(&p))
        m_to = *v;
    else if (auto* go = std::get_if<GameObject*>(&p); go && IsPresent(*go))
        m_to = m_local ? (*go)->transform()->localPosition() : (*go)->transform()->position();
    else
        m_to = m_from;
    // "speed" wins over "time": a distance of 10 at speed 4 takes 2.5 seconds. A speed of zero or
    // less gives a duration of 0.
    if (m_args.count("speed")) {
        const float speed = Number("speed", 0.0f);
        m_time = speed > 0.0f ? (m_to - m_from).magnitude() / speed : 0.0f;
    } else {
        m_time = std::max(0.0f, Number("time", 1.0f));
    }
    if (auto it = m_args.find("easetype"); it != m_args.end()) {
        if (auto* e = std::get_if<Ease>(&it->second))
            m_ease = *e;
        else if (auto name = ArgText(it->second))
            m_ease = EaseByName(*name);
    }
    // Called before any delay is counted, so a delayed tween reports its start at once.
    Call("onstart", "onstarttarget", "onstartparams");
}

void ArgTween::Call(const char* method, const char* target, const char* params) {
    auto m = m_args.find(method);
    if (m == m_args.end()) return;
    auto name = ArgText(m->second);
    if (!name || name->empty()) return;
    GameObject* receiver = gameObject();
    // A named target that is gone cancels the call; it does not fall back to the moved object.
    if (auto t = m_args.find(target); t != m_args.end())
        if (auto* go = std::get_if<GameObject*>(&t->second)) receiver = IsPresent(*go) ? *go : nullptr;
    if (!receiver) {
        Debug::LogWarning(std::string("ArgTween: the ") + target + " is gone; '" + *name + "' not called");
        return;
    }
    MessageArg arg;
    if (auto p = m_args.find(params); p != m_args.end()) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, const char*>)
                    arg = std::string(v ? v : "");
                else if constexpr (std::is_same_v<V, Ease>)
                    arg = static_cast<int>(v);
                else
                    arg = v;
            },
            p->second);
    }
    receiver->SendMessage(*name, arg);
}

void ArgTween::Finish() {
    // Set before the completion call, so a Count made from that method no longer includes this
    // tween.
    m_done = true;
    Transform* t = transform();
    if (m_local)
        t->SetLocalPosition(m_to);
    else
        t->SetPosition(m_to);
    Call("oncomplete", "oncompletetarget", "oncompleteparams");
    Object::Destroy(this);
}

void ArgTween::Update() {
    if (m_done) return;
    if (!m_started) Begin();
    const float dt = Flag("ignoretimescale") ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (m_delay > 0.0f) {
        m_delay -= dt;
        if (m_delay > 0.0f) return;
        // Time left over from the delay goes to the motion: with 0.1 left and a step of 0.25, the
        // tween starts 0.15 in.
        m_elapsed = -m_delay;
        m_delay = 0.0f;
    } else {
        m_elapsed += dt;
    }
    // Also catches a duration of 0, which finishes as soon as the delay is over.
    if (m_elapsed >= m_time) return Finish();
    const float e = EaseManager::Evaluate(m_ease, nullptr, m_elapsed, m_time);
    // Back and elastic eases can give values below 0 or above 1, so the object may pass either end
    // point on the way.
    const Vector3 p = m_from + (m_to - m_from) * e;
    if (m_local)
        transform()->SetLocalPosition(p);
    else
        transform()->SetPosition(p);
}

ENGINE_COMPONENT(ArgTween) {
    type.Base<Behaviour>();
}

}  // namespace engine
