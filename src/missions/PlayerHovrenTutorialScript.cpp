/*
 * Keeps a list of tutorial viewpoints and moves the player's camera anchor to one of them on
 * request, in a coroutine that runs frame by frame. Awake finds the controller on the same object
 * and stores its constraint radius, which the glide then changes directly on the controller. The
 * progression event stays subscribed from Awake to OnDestroy.
 */
#include "missions/PlayerHovrenTutorialScript.h"

#include <algorithm>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "core/events/MessageManagerScript.h"
#include "hud/framework/F_Animation.h"

void PlayerHovrenTutorialScript::Awake() {
    playerHovrenController = GetComponent<PlayerHovrenControllerScript>();
    if (playerHovrenController)
        m_DefaultCameraConstrainRadius = playerHovrenController->m_CameraConstraintRadius;
    MessageManagerScript::TutorialProgressionEventList.Subscribe(
        this, &PlayerHovrenTutorialScript::OnTutorialProgression);
}

void PlayerHovrenTutorialScript::OnDestroy() {
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(
        this, &PlayerHovrenTutorialScript::OnTutorialProgression);
}

// Writes the reset back: with 3 points a stored 3 becomes 0. An empty list also gives 0, which
// AdjustTutorialCamera refuses.
int PlayerHovrenTutorialScript::CurrentPOI() {
    if (_currentPOI >= static_cast<int>(tutorialPOIs.size())) _currentPOI = 0;
    return _currentPOI;
}

void PlayerHovrenTutorialScript::OnTutorialProgression() {
    StartCoroutine(HandleTutorialCameraMovement());
}

engine::Routine PlayerHovrenTutorialScript::HandleTutorialCameraMovement() {
    co_await engine::WaitForSeconds(2.0f);
}

engine::Routine PlayerHovrenTutorialScript::AdjustTutorialCamera(int index, float totalTime, float endRadius,
                                                                 bool lockMove) {
    if (!playerHovrenAnchor || index < 0 || index >= static_cast<int>(tutorialPOIs.size()) ||
        !tutorialPOIs[index] || !playerHovrenController)
        co_return;
    // The start values are taken once, so each frame blends from a fixed origin and not from the
    // last step.
    const engine::Vector3 start = playerHovrenAnchor->transform()->position();
    const engine::Vector3 end = tutorialPOIs[index]->transform()->position();
    const float startRadius = playerHovrenController->m_CameraConstraintRadius;
    const auto& ease = F_Animation::GetTween(F_Animation::TweenType::EaseOut);
    float t = 0.0f;
    while (t < totalTime) {
        co_await engine::WaitForEndOfFrame{};
        // Either object may have gone during the wait.
        if (!playerHovrenAnchor || !playerHovrenController) co_return;
        const float e = std::clamp(ease.Evaluate(t / totalTime), 0.0f, 1.0f);
        playerHovrenAnchor->transform()->SetPosition(start + (end - start) * e);
        const float target = lockMove ? 0.0f : endRadius;
        // With startRadius 10, endRadius 4 and e at 0.5 this gives 7, or 5 under lockMove.
        playerHovrenController->m_CameraConstraintRadius = startRadius + (target - startRadius) * e;
        t += engine::Time::deltaTime();
    }
    // Sets the exact end radius, also after a lockMove blend towards 0 or a totalTime of 0 that
    // skips the loop.
    if (playerHovrenController) playerHovrenController->m_CameraConstraintRadius = endRadius;
}

ENGINE_COMPONENT(PlayerHovrenTutorialScript) {
    type.Field("m_InitialTutorialLoadout", &PlayerHovrenTutorialScript::m_InitialTutorialLoadout)
        .Field("playerHovrenAnchor", &PlayerHovrenTutorialScript::playerHovrenAnchor)
        .Field("tutorialPOIs", &PlayerHovrenTutorialScript::tutorialPOIs);
}
