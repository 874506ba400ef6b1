#pragma once
#include <vector>

#include "combat/special/InGameAnimationHandler.h"
#include "core/shared/TutorialState.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"

/// The intro camera of the tutorial levels: follows the tutorial's steps, places its rig at the keyframes
/// of its animation and can skip the intro.
class CameraIntroHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ChopperAnimation1;
    engine::Ref<engine::GameObject> ChopperShotAnimation;
    engine::Ref<engine::GameObject> PlayerVehicleAnimation;
    engine::Ref<engine::GameObject> EnemiesToHide;
    std::vector<InGameAnimationHandler> InGameAnimations;

    void Awake() override;
    void OnDestroy() override;

    void OnTutorialProgression();
    void OnSkipIntro(tutorial::TutorialState toState);

    // Animation events.
    void CarrierBreifStage1();
    void AnimClipChangesState();
    void ResetParentPosition();
    void CameraAnimationComplete();
    void CinematicComplete() {}
    void StartChopperShotAnimation();
    void PlayerVehicleEnters();
    void SetParentPosition();
    void OffsetParent(int index);

private:
    void ApplyInGameAnimations();
    void PlaceGrandparent(const engine::Vector3& localPosition);
    engine::Animator* Anim();
};
