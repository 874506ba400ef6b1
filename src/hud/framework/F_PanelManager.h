#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/LayerMask.h"
#include "hud/framework/PanelFunctions.h"

class F_StateManager;
namespace engine {
class Camera;
}

/// The scene's panel manager: the screen-level functions (switch screen, back, popups, framework events)
/// on top of the state manager.
class F_PanelManager : public engine::Behaviour {
public:
    using Parameters = std::vector<std::string>;

    static inline engine::Ref<F_PanelManager> self;

    engine::Ref<F_StateManager> stateManager;
    bool AllowStateTransition = true;
    engine::Ref<engine::Camera> myCamera;
    engine::LayerMask Masks;
    std::map<int, engine::Ref<engine::GameObject>> previousObjects;

    /// The registered manager as `T`; nullptr when none is registered. Asking for a type the registered
    /// manager is not is the caller's error (logged).
    template <class T>
    static T* Self() {
        if (!self) return nullptr;
        auto* t = dynamic_cast<T*>(self.get());
        if (!t)
            engine::Debug::LogError("The registered panel manager is not a " +
                                    engine::TypeInfo::Of<T>().name);
        return t;
    }

    void Awake() override;

    /// Starts the manager's member named after `function` (any number) while input is active.
    void CallFunction(PanelFunctions function, const Parameters& parameters);
    void GoToState(const Parameters& parameters);
    void PreviousState(const Parameters& parameters = {});
    engine::GameObject* ActivatePopUp(const Parameters& parameters);
    void DeactivatePopUp(const Parameters& parameters = {});
    /// Raises the framework event named by the first text with the rest as its parameters.
    void CallEvent(const Parameters& parameters);
    void Default(const Parameters&) {}
    void SetGotoStateAbility(bool allow) { AllowStateTransition = allow; }
    void ToggleInput(bool unlock);
    void OnPointerDownEvent(engine::GameObject* target);
    void OnPointerUpEvent(engine::GameObject* target);
    void SendTouchInfo(int touchIndex, const engine::Vector3& screenPoint);

private:
    using Member = std::function<void(F_PanelManager&, const Parameters&)>;
    static const std::unordered_map<std::string, Member>& Members();
    static engine::Routine Run(Member member, F_PanelManager* manager, Parameters parameters);
};
