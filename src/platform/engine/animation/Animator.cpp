/*
 * Runs a state machine with one current state. Each Advance sends the clip events passed in the
 * current state, adds to its time and then looks for a transition to take. Parameters of every
 * type are stored as floats, written by the setters and read by the transition conditions. Init
 * builds parameters and the start state from the controller on first use, so the methods that
 * touch them call it first.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

using PType = AnimatorControllerParameterType;

// OnAttached and OnRemoved both go through here, so they work on the same list.
std::vector<Animator*>& LiveAnimators() {
    return AdvancedEachFrame<Animator, World::Phase::PostUpdate>();
}

}  // namespace

Animator::~Animator() {
    // Keeps a destroyed animator's pointer out of the live list. Running after an earlier
    // OnRemoved does no harm, as there is nothing left to erase.
    OnRemoved();
}

void Animator::OnAttached() {
    LiveAnimators().push_back(this);
}

void Animator::OnRemoved() {
    auto& v = LiveAnimators();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    m_controller = controller;
    // The next use rebuilds everything from the new controller, so parameter values set before
    // this call are lost.
    m_initialised = false;
}

int Animator::StringToHash(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // The unsigned type keeps bytes above 127 from being sign-extended before the XOR. The
    // multiplication wraps at 32 bits, and the resulting int may be negative.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

Animator::Runtime Animator::Resolve(const AnimatorController::State* s) const {
    Runtime r;
    r.def = s;
    if (!s) return r;
    // A loaded clip's length replaces the state's own. If the clip is missing, the state keeps
    // this length and a null clip, so its time still runs but no events are sent.
    r.length = s->length;
    if (!s->clip.empty()) {
        r.clip = Resources::Load<AnimationClip>(s->clip);
        if (r.clip)
            r.length = r.clip->length();
        else
            Debug::LogError("Animator: state '" + s->name + "' names a missing clip '" + s->clip + "'");
    }
    return r;
}

// Const because getters trigger it too, which is why the fields it fills are mutable.
void Animator::Init() const {
    if (m_initialised) return;
    m_initialised = true;
    m_values.clear();
    m_current = {};
    m_time = 0.0f;
    m_fresh = true;
    const AnimatorController* c = m_controller.get();
    if (!c) return;
    // Triggers start unset whatever default the controller gives them.
    for (auto& p : c->m_parameters)
        m_values[p.name] = {p.type, p.type == PType::Trigger ? 0.0f : p.defaultValue};
    const AnimatorController::State* start = c->FindState(c->m_defaultState);
    if (!start && !c->m_states.empty()) start = &c->m_states.front();
    m_current = Resolve(start);
}

const Animator::Value* Animator::Find(const std::string& name) const {
    Init();
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

Animator::Value* Animator::Find(const std::string& name, PType type, const char* op) {
    Init();
    auto it = m_values.find(name);
    // A parameter of the wrong type is treated as missing, except that SetBool may also write a
    // trigger.
    if (it == m_values.end() ||
        (it->second.type != type && !(type == PType::Bool && it->second.type == PType::Trigger))) {
        Debug::LogWarning(std::string("Animator.") + op + ": parameter '" + name + "' does not exist");
        return nullptr;
    }
    return &it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, PType::Float, "SetFloat")) v->value = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Find(name, PType::Int, "SetInteger")) v->value = static_cast<float>(value);
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, PType::Bool, "SetBool")) v->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, PType::Trigger, "SetTrigger")) v->value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, PType::Trigger, "ResetTrigger")) v->value = 0.0f;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name);
    return v ? v->value : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    // Values pass through float, so large integers lose precision: 16777217 comes back as
    // 16777216. A float parameter is cut towards zero, 2.7 giving 2.
    return static_cast<int>(GetFloat(name));
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
    return Find(name) != nullptr;
}

bool Animator::HasState(int, const std::string& stateName) const {
    return m_controller && m_controller->FindState(stateName);
}

void Animator::Enter(const std::string& name, float normalizedTime) {
    Init();
    const AnimatorController::State* s = m_controller ? m_controller->FindState(name) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator.Play: no state named '" + name + "'");
        return;
    }
    m_current = Resolve(s);
    // 0.5 in a state of length 2 starts at 1 second; negative values start at 0. The fresh flag
    // set next makes the first step include events exactly at that time.
    m_time = std::max(normalizedTime, 0.0f) * m_current.length;
    m_fresh = true;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    Enter(stateName, normalizedTime);
}

// The duration is not used: the switch is immediate, like Play from the start.
void Animator::CrossFade(const std::string& stateName, float, int) {
    Enter(stateName, 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    Init();
    AnimatorStateInfo info;
    if (!m_current.def) return info;
    info.name = m_current.def->name;
    info.tag = m_current.def->tag;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash("Base Layer." + info.name);
    info.tagHash = StringToHash(info.tag);
    info.length = m_current.length;
    // Passes 1 as time goes on, since Advance does not cap the time: 5 seconds in a state of
    // length 2 gives 2.5.
    info.normalizedTime = m_current.length > 0.0f ? m_time / m_current.length : 0.0f;
    info.speed = m_current.def->speed;
    info.loop = m_current.def->loop;
    return info;
}

// All conditions must hold, and an empty list does. One that names an unknown parameter fails,
// even for IfNot.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    using M = AnimatorController::ConditionMode;
    for (auto& c : t.conditions) {
        const Value* v = Find(c.parameter);
        if (!v) return false;
        const float x = v->value;
        bool ok = false;
        switch (c.mode) {
            case M::If:
                ok = x != 0.0f;
                break;
            case M::IfNot:
                ok = x == 0.0f;
                break;
            case M::Greater:
                ok = x > c.threshold;
                break;
            case M::Less:
                ok = x < c.threshold;
                break;
            case M::Equals:
                ok = x == c.threshold;
                break;
            case M::NotEqual:
                ok = x != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::TakeTransitions() {
    const AnimatorController* c = m_controller.get();
    if (!c || !m_current.def) return;
    // A state without length counts as finished, so exit times up to 1 are met at once.
    const float norm = m_current.length > 0.0f ? m_time / m_current.length : 1.0f;
    // The controller's order is the priority: the first transition that passes is taken, and at
    // most one per call.
    for (auto& t : c->m_transitions) {
        if (t.from != "Any" && t.from != m_current.def->name) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire every frame
        if (t.hasExitTime && norm < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        bool usesTrigger = false;
        // Only triggers named by the transition being taken are used up; others stay set for a
        // later one.
        for (auto& cond : t.conditions) {
            auto it = m_values.find(cond.parameter);
            if (it != m_values.end() && it->second.type == PType::Trigger) {
                it->second.value = 0.0f;
                usesTrigger = true;
            }
        }
        // Without a trigger to use up, an "Any" transition into the current state would restart it
        // each frame while its conditions held.
        if (t.to == m_current.def->name && t.from == "Any" && !usesTrigger) continue;
        Enter(t.to, 0.0f);
        return;
    }
}

void Animator::Advance(float deltaTime) {
    Init();
    if (!m_current.def) return;
    const float len = m_current.length;
    const float delta = deltaTime * m_speed * m_current.def->speed;
    const bool fresh = m_fresh;
    // Cleared before Step, because an event may call Play, which sets the flag again for the new
    // state.
    m_fresh = false;
    // Events fire on the position within the current loop; the state's time keeps counting loops.
    const float inLoop = (m_current.def->loop && len > 0.0f) ? std::fmod(m_time, len) : std::min(m_time, len);
    bool ended = false;
    const AnimatorController::State* before = m_current.def;
    // Lets the check after Step see whether an event destroyed this animator before any member is
    // read.
    auto life = lifeToken();
    AnimationClip::Step(m_current.clip, len, m_current.def->loop, inLoop, delta, fresh, gameObject(), ended);
    if (!life->alive || m_current.def != before) return;  // an event destroyed us or changed state
    // Negative deltas count as 0, as in Step, so a negative speed holds the state still.
    m_time += std::max(delta, 0.0f);
    // Runs after the time is added, so exit times are tested against this frame's time.
    TakeTransitions();
}

ENGINE_COMPONENT(Animator) {
    type.Base<SwitchableComponent>()
        .Field("runtimeAnimatorController", &Animator::m_controller)
        .Field("speed", &Animator::m_speed);
}

}  // namespace engine
