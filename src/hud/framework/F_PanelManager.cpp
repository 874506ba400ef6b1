/*
 * Turns button functions into calls on the state manager, the event bus and the input switch.
 * CallFunction looks up the function's name in a shared table and runs the entry in a coroutine on
 * this manager; the methods can also be called directly. Screen and popup calls need stateManager
 * and change nothing on screen without it, though the popup sounds still play. Awake publishes the
 * instance through self, which Self reads.
 */
#include "hud/framework/F_PanelManager.h"

#include "audio/AudioManagerScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/Camera.h"
#include "hud/controls/InputManager.h"
#include "hud/framework/EventList.h"
#include "hud/framework/F_EventManager.h"
#include "hud/framework/F_StateManager.h"

void F_PanelManager::Awake() {
    self = this;
}

// Each key must equal the text PanelFunctionsName gives for its function, or CallFunction ignores
// the call silently. The lambdas drop return values, which lets ActivatePopUp share the void
// signature.
const std::unordered_map<std::string, F_PanelManager::Member>& F_PanelManager::Members() {
    static const std::unordered_map<std::string, Member> members = {
        {"Default", [](F_PanelManager& m, const Parameters& p) { m.Default(p); }},
        {"GoToState", [](F_PanelManager& m, const Parameters& p) { m.GoToState(p); }},
        {"CallEvent", [](F_PanelManager& m, const Parameters& p) { m.CallEvent(p); }},
        {"PreviousState", [](F_PanelManager& m, const Parameters& p) { m.PreviousState(p); }},
        {"ActivatePopUp", [](F_PanelManager& m, const Parameters& p) { m.ActivatePopUp(p); }},
        {"DeactivatePopUp", [](F_PanelManager& m, const Parameters& p) { m.DeactivatePopUp(p); }},
    };
    return members;
}

void F_PanelManager::CallFunction(PanelFunctions function, const Parameters& parameters) {
    if (!InputManager::isActive()) return;
    auto it = Members().find(PanelFunctionsName(function));
    if (it == Members().end()) return;
    StartCoroutine(Run(it->second, this, parameters));
}

// Takes the member and the parameters by value: the coroutine frame holds its own copies and does
// not depend on the caller's references, should the body run after CallFunction has returned.
engine::Routine F_PanelManager::Run(Member member, F_PanelManager* manager, Parameters parameters) {
    member(*manager, parameters);
    co_return;
}

void F_PanelManager::GoToState(const Parameters& parameters) {
    // This lock covers GoToState alone; PreviousState switches screens without looking at it.
    if (!AllowStateTransition) return;
    if (parameters.empty()) {
        engine::Debug::LogError("Error no parameters passed with GotoState, Ignoring.");
        return;
    }
    if (stateManager) stateManager->SwitchScreen(parameters.front());
}

void F_PanelManager::PreviousState(const Parameters&) {
    if (stateManager) stateManager->SwitchScreen();
}

engine::GameObject* F_PanelManager::ActivatePopUp(const Parameters& parameters) {
    AudioManagerScript::PlayAudioClip(MenuAudioClipTypes::PopupActive, 0.5f);
    if (!stateManager || parameters.empty()) return nullptr;
    // A second parameter, whatever its text, asks for the active screen to be hidden: {"Shop"}
    // leaves it visible, {"Shop", "x"} disables it.
    return stateManager->ActivatePopUp(parameters.front(), parameters.size() > 1);
}

void F_PanelManager::DeactivatePopUp(const Parameters&) {
    AudioManagerScript::PlayAudioClip(MenuAudioClipTypes::PopupDeactivate, 0.5f);
    if (stateManager) stateManager->DeactivatePopUp();
}

void F_PanelManager::CallEvent(const Parameters& parameters) {
    if (parameters.empty()) {
        engine::Debug::LogError("CallEvent needs the name of a framework event");
        return;
    }
    const auto event = EventListFromName(parameters.front());
    if (!event) {
        engine::Debug::LogError("CallEvent: " + parameters.front() + " is not a framework event");
        return;
    }
    // With {"Name", "a", "b"} the event is Name and the listeners receive {"a", "b"}. The empty
    // check above keeps begin() + 1 within range.
    F_EventManager::CallEvent(*event, Parameters(parameters.begin() + 1, parameters.end()));
}

void F_PanelManager::ToggleInput(bool unlock) {
    InputManager::SetIsActive(unlock);
}

void F_PanelManager::OnPointerDownEvent(engine::GameObject* target) {
    if (target) target->SendMessage("OnPress");
}

void F_PanelManager::OnPointerUpEvent(engine::GameObject* target) {
    if (target) target->SendMessage("OnRelease", true);
}

void F_PanelManager::SendTouchInfo(int touchIndex, const engine::Vector3& screenPoint) {
    // Looked up on first use and kept; a later call asks again only if the reference is empty.
    if (!myCamera) myCamera = engine::Camera::main();
    if (!myCamera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(myCamera->ScreenPointToRay(screenPoint), hit, engine::Physics::Infinity,
                                  Masks))
        return;
    // The first object hit for a touch index stays recorded: further calls with that index do not
    // replace it while its entry exists.
    if (!hit.collider() || previousObjects.count(touchIndex)) return;
    previousObjects[touchIndex] = hit.collider()->gameObject();
}

ENGINE_COMPONENT(F_PanelManager) {
    type.Field("stateManager", &F_PanelManager::stateManager)
        .Field("AllowStateTransition", &F_PanelManager::AllowStateTransition)
        .Field("myCamera", &F_PanelManager::myCamera)
        .Method("SetGotoStateAbility", &F_PanelManager::SetGotoStateAbility)
        .Method("ToggleInput", &F_PanelManager::ToggleInput)
        .Method("OnPointerDownEvent", &F_PanelManager::OnPointerDownEvent)
        .Method("OnPointerUpEvent", &F_PanelManager::OnPointerUpEvent);
}
