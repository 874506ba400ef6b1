#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "hud/framework/PanelFunctions.h"

class F_Panel;
class F_Animator;

/// The panel framework's button: on press and release it plays its control's press animations and calls
/// one function of its panel by name, no more often than its click cooldown allows.
class F_Button : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    enum class InteractionEvent : int { OnDown = 0, OnUp = 1, OnHeld = 2 };

    PanelFunctions functionToCall = PanelFunctions::Default;
    std::vector<std::string> parameters;
    engine::Ref<F_Panel> panel;
    engine::Ref<F_Animator> animator;
    bool OverrideAnimation = false;
    InteractionEvent interactionEvent = InteractionEvent::OnUp;
    float clickCooldown = 0.0f;
    float clickCooldownTimer = 0.0f;
    float initialClickCoolDown = 0.0f;
    bool buttonClickedFirstTime = true;
    bool isPressed = false;

    /// The after-run event; a copied button starts without handlers.
    struct ExecutedEvent : engine::Event<> {
        ExecutedEvent() = default;
        ExecutedEvent(const ExecutedEvent&) : engine::Event<>() {}
        ExecutedEvent& operator=(const ExecutedEvent&) { return *this; }
    };

    static inline engine::Ref<F_Button> Current;
    /// Raised after the function has been called.
    ExecutedEvent OnExcecuted;

    void Awake() override;
    void Start() override;
    void Update() override;

    void FindPanel();
    void OnPress();
    void OnRelease(bool toActivate);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void ExcecuteFunction();
    void DelayedCallFunction() { ExcecuteFunction(); }
    void ReleaseButton() { isPressed = false; }
    void CancelClickCoolDown();

private:
    bool Animates() const;
    /// Runs the function after `seconds` of real time.
    engine::Routine CallAfter(float seconds);
};
