/*
 * Switches a panel's object on and off together with its animators and runs button functions
 * looked up by name. Awake works out how long the turn-off animations last, and TurnOffPanel
 * delays the deactivation by that time. CallFunction finds the member in the table a derived class
 * returns from PanelMembers and starts it as a coroutine.
 */
#include "hud/framework/F_Panel.h"

#include <algorithm>

#include "hud/controls/F_Carousel.h"
#include "hud/controls/InputManager.h"
#include "hud/framework/F_Animator.h"

bool F_Panel::IsActive() const {
    return gameObject()->activeInHierarchy();
}

void F_Panel::Awake() {
    panelObject = gameObject();
    for (auto& animator : panelAnimators) {
        if (!animator) continue;
        auto [found, out] = animator->GetAnimationByName("TurnOffPanel");
        // The delay counts too: durations 0.2 and 0.4 with delays 0.3 and 0 give 0.5. A larger
        // value set beforehand stays.
        if (found) animationOutTime = std::max(animationOutTime, out->duration + out->delay);
    }
}

void F_Panel::TurnOnPanel() {
    gameObject()->SetActive(true);
    for (auto& animator : panelAnimators)
        if (animator) animator->Play("TurnOnPanel", true);
}

void F_Panel::TurnOffPanel() {
    if (!IsActive()) return;
    for (auto& animator : panelAnimators)
        if (animator) animator->Play("TurnOffPanel", true);
    Invoke("DelayedTurnOffPanel", animationOutTime);
}

void F_Panel::DelayedTurnOffPanel() {
    gameObject()->SetActive(false);
}

void F_Panel::CallFunction(PanelFunctions function, const Parameters& parameters) {
    if (static_cast<int>(function) <= 99 || !InputManager::isActive()) return;
    const FunctionTable& members = PanelMembers();
    auto it = members.find(PanelFunctionsName(function));
    if (it == members.end()) return;
    StartCoroutine(it->second(*this, parameters));
}

const F_Panel::FunctionTable& F_Panel::PanelMembers() const {
    static const FunctionTable none;
    return none;
}

// The co_return makes this a coroutine, so plain members fit the same Member type as those that
// wait. Taking fn by value lets the coroutine frame own it.
engine::Routine F_Panel::RunNow(std::function<void()> fn) {
    fn();
    co_return;
}

ENGINE_COMPONENT(F_Panel) {
    type.Field("carouselOnScreen", &F_Panel::carouselOnScreen)
        .Field("panelAnimators", &F_Panel::panelAnimators)
        .Field("animationOutTime", &F_Panel::animationOutTime)
        .Method("DelayedTurnOffPanel", &F_Panel::DelayedTurnOffPanel)
        .Method("TurnOnPanel", &F_Panel::TurnOnPanel)
        .Method("TurnOffPanel", &F_Panel::TurnOffPanel);
}
