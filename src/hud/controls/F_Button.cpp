/*
 * Turns presses and releases into one call of a panel function. Pointer events set
 * interactionEvent and go through OnPress or OnRelease, which play the animations and reach
 * ExcecuteFunction either at once or through CallAfter. ExcecuteFunction is the single gate: it
 * applies the cooldown, calls the panel and raises OnExcecuted. The panel is looked up among the
 * parents in Awake and, if still unset, again in Start.
 */
#include "hud/controls/F_Button.h"

#include "hud/framework/F_Animator.h"
#include "hud/framework/F_Panel.h"

void F_Button::Awake() {
    if (!panel) FindPanel();
    if (!animator) animator = GetComponent<F_Animator>();
}

void F_Button::Start() {
    if (!panel) FindPanel();
}

// The nearest F_Panel above the button wins; its own object is not searched. With none found,
// panel stays unset and ExcecuteFunction calls nothing.
void F_Button::FindPanel() {
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) {
        if (auto* p = t->GetComponent<F_Panel>()) {
            panel = p;
            return;
        }
    }
}

void F_Button::Update() {
    // Game time: a paused game holds the cooldown.
    if (clickCooldownTimer > 0.0f) clickCooldownTimer -= engine::Time::deltaTime();
}

bool F_Button::Animates() const {
    return animator && !OverrideAnimation;
}

void F_Button::OnPress() {
    // The first press remembers the configured cooldown and later presses put it back, which
    // undoes CancelClickCoolDown: 0.5 is stored, cancelled to 0, and is 0.5 again on the next
    // press.
    if (buttonClickedFirstTime) {
        initialClickCoolDown = clickCooldown;
        buttonClickedFirstTime = false;
    } else {
        clickCooldown = initialClickCoolDown;
    }
    if (functionToCall == PanelFunctions::Default) return;
    // isPressed keeps repeated OnPress calls during one hold from restarting the animation.
    if (Animates() && !isPressed) animator->Play("OnDown", true);
    // A held button tries again on every OnPress call; the cooldown alone spaces the runs.
    if (interactionEvent == InteractionEvent::OnHeld) {
        ExcecuteFunction();
    } else if (interactionEvent == InteractionEvent::OnDown && !isPressed) {
        if (Animates()) {
            // Runs once the press animation has played, even when the finger lifts before.
            if (animator->animations.empty())
                ExcecuteFunction();
            else
                StartCoroutine(CallAfter(animator->animations.front().duration));
        } else {
            ExcecuteFunction();
        }
    }
    isPressed = true;
}

void F_Button::OnRelease(bool toActivate) {
    if (functionToCall != PanelFunctions::Default) {
        if (Animates()) animator->Play("OnUp", true);
        // With toActivate false the button still animates back up and clears isPressed, but its
        // function is not run.
        if (interactionEvent == InteractionEvent::OnUp && toActivate) {
            // A button that does not animate gets a false flag and a null animation here, so it
            // runs its function immediately.
            auto [found, up] =
                Animates() ? animator->GetAnimationByName("OnUp") : std::pair<bool, F_Animation*>{};
            if (found)
                StartCoroutine(CallAfter(up->duration));
            else
                ExcecuteFunction();
        }
    }
    isPressed = false;
}

engine::Routine F_Button::CallAfter(float seconds) {
    // Real time, as the press animations run: a button pressed in a paused game (the pause menu's Resume)
    // still runs its function once they have played.
    co_await engine::WaitForSecondsRealtime(seconds);
    DelayedCallFunction();
}

void F_Button::OnPointerDown(engine::PointerEventData&) {
    interactionEvent = InteractionEvent::OnDown;
    OnPress();
}

void F_Button::OnPointerUp(engine::PointerEventData&) {
    interactionEvent = InteractionEvent::OnUp;
    OnRelease(true);
}

void F_Button::ExcecuteFunction() {
    // A call during the cooldown is dropped, not queued: with 0.5 seconds set, one arriving 0.3
    // seconds later has no effect.
    if (clickCooldownTimer > 0.0f) return;
    Current = this;
    // Current and the timer are set before the panel call, so code reached from it can see which
    // button ran, and a nested call meets the running cooldown.
    clickCooldownTimer = clickCooldown;
    if (!panel) return;
    panel->CallFunction(functionToCall, parameters);
    if (!OnExcecuted.empty()) {
        engine::Debug::Log("on executed function called");
        OnExcecuted.Raise();
    }
}

void F_Button::CancelClickCoolDown() {
    engine::Debug::Log("cancel btn clicked");
    clickCooldown = 0.0f;
    clickCooldownTimer = 0.0f;
}

ENGINE_COMPONENT(F_Button) {
    type.Field("functionToCall", &F_Button::functionToCall)
        .Field("parameters", &F_Button::parameters)
        .Field("panel", &F_Button::panel)
        .Field("animator", &F_Button::animator)
        .Field("OverrideAnimation", &F_Button::OverrideAnimation)
        .Field("interactionEvent", &F_Button::interactionEvent)
        .Field("clickCooldown", &F_Button::clickCooldown)
        .Method("OnPress", &F_Button::OnPress)
        .Method("OnRelease", &F_Button::OnRelease)
        .Method("DelayedCallFunction", &F_Button::DelayedCallFunction)
        .Method("ExcecuteFunction", &F_Button::ExcecuteFunction)
        .Method("ReleaseButton", &F_Button::ReleaseButton)
        .Method("CancelClickCoolDown", &F_Button::CancelClickCoolDown)
        .Method("FindPanel", &F_Button::FindPanel);
}
