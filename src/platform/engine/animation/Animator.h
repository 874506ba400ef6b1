#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

/// Runs an AnimatorController: parameters, states with lengths from content, transitions taken when
/// their conditions hold (triggers are used up by the transition that reads them). State time advances
/// with scaled time × speed after the frame's Update callbacks; the states' clip events call methods on
/// this object by name.
class Animator : public SwitchableComponent {
public:
    Animator() = default;
    Animator(const Animator& other) = default;
    ~Animator() override;

    AnimatorController* runtimeAnimatorController() const { return m_controller.get(); }
    void SetRuntimeAnimatorController(AnimatorController* controller);
    float speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }

    // Unknown parameter names are ignored with a warning.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    /// Jumps to a state (layer 0 only); an unknown name warns and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1);
    bool HasState(int layer, const std::string& stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int) const { return false; }

    static int StringToHash(const std::string& name);

    /// Advances the state machine (the engine calls it each frame).
    void Advance(float deltaTime);

    Ref<AnimatorController> m_controller;
    float m_speed = 1.0f;

protected:
    void OnAttached() override;
    void OnRemoved() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        float value = 0.0f;
    };
    struct Runtime {
        const AnimatorController::State* def = nullptr;
        AnimationClip* clip = nullptr;
        float length = 0.0f;
    };
    void Init() const;
    Value* Find(const std::string& name, AnimatorControllerParameterType type, const char* op);
    const Value* Find(const std::string& name) const;
    void Enter(const std::string& name, float normalizedTime);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void TakeTransitions();
    Runtime Resolve(const AnimatorController::State* s) const;

    mutable bool m_initialised = false;
    mutable std::map<std::string, Value> m_values;
    mutable Runtime m_current;
    mutable float m_time = 0.0f;  // seconds into the current state (keeps counting loops)
    mutable bool m_fresh = true;
};

}  // namespace engine
