/*
 * Drives the intro camera from two sides: tutorial events that arrive through message lists, and
 * methods registered for animation events. A tutorial step or a finished camera animation applies
 * the scene records that match the current state, while some animation events move the tutorial
 * forward. The other events place the camera's grandparent and the player vehicle at fixed local
 * positions. The tutorial manager holds the state, which is fetched again on each use.
 */
#include "combat/hovren/CameraIntroHandler.h"

#include "core/events/MessageManagerScript.h"
#include "missions/TutorialManager.h"

void CameraIntroHandler::Awake() {
    MessageManagerScript::TutorialProgressionEventList.Subscribe(this,
                                                                 &CameraIntroHandler::OnTutorialProgression);
    MessageManagerScript::SkipIntroEventList.Subscribe(this, &CameraIntroHandler::OnSkipIntro);
}

// Mirrors Awake: each subscription holds this object, so a list must not keep it after its
// destruction.
void CameraIntroHandler::OnDestroy() {
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(
        this, &CameraIntroHandler::OnTutorialProgression);
    MessageManagerScript::SkipIntroEventList.Unsubscribe(this, &CameraIntroHandler::OnSkipIntro);
}

engine::Animator* CameraIntroHandler::Anim() {
    return GetComponent<engine::Animator>();
}

void CameraIntroHandler::ApplyInGameAnimations() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    const auto state = tutorial->CurrentState();
    // The loop does not stop at the first match, so several records may serve one state. If two of
    // them name the same object, the later one decides whether it is active.
    for (const auto& record : InGameAnimations) {
        if (record.m_SelectedState != state) continue;
        for (const auto& object : record.SceneObjectList)
            if (object) object->SetActive(record.m_Enable);
    }
    // This runs on a tutorial step as well as on a finished camera animation, so either can set
    // the trigger while this state is current.
    if (state == TutorialManager::CINE_COMMANDCENTER_DESC_1)
        if (auto* animator = Anim()) animator->SetTrigger("StartCinematic");
}

void CameraIntroHandler::OnTutorialProgression() {
    ApplyInGameAnimations();
}

void CameraIntroHandler::CameraAnimationComplete() {
    ApplyInGameAnimations();
}

void CameraIntroHandler::OnSkipIntro(TutorialManager::TutorialState toState) {
    // The animator trigger and the enemy message belong to a skip to CINE_SHOW_INDICATORS; a skip
    // to another state just changes the state.
    if (toState == TutorialManager::CINE_SHOW_INDICATORS) {
        if (auto* animator = Anim()) animator->SetTrigger("SkipIntroTrigger");
        // The object is not deactivated here. "OnSuicide" is sent by name, so the compiler does
        // not check it against the handlers.
        if (EnemiesToHide) EnemiesToHide->BroadcastMessage("OnSuicide");
    }
    if (auto* tutorial = TutorialManager::Get()) tutorial->GoToState(toState, true, false);
}

void CameraIntroHandler::CarrierBreifStage1() {
    if (auto* tutorial = TutorialManager::Get()) tutorial->SetNextState();
}

void CameraIntroHandler::AnimClipChangesState() {
    auto* tutorial = TutorialManager::Get();
    // VICTORY_2 is held: a clip that fires this event there does not move the tutorial on.
    // CarrierBreifStage1 has no such exception.
    if (tutorial && tutorial->CurrentState() != TutorialManager::VICTORY_2) tutorial->SetNextState();
}

// Moves the transform two levels above this one. The position is absolute within its parent, so
// repeated calls do not add up. Without a parent or grandparent nothing happens.
void CameraIntroHandler::PlaceGrandparent(const engine::Vector3& localPosition) {
    auto* parent = transform()->parent();
    auto* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) grandparent->SetLocalPosition(localPosition);
}

// Undoes OffsetParent by returning both the grandparent and the player vehicle to their base
// positions; the two methods have to cover the same objects.
void CameraIntroHandler::ResetParentPosition() {
    PlaceGrandparent(engine::Vector3(0, 0, 0));
    if (PlayerVehicleAnimation)
        PlayerVehicleAnimation->transform()->SetLocalPosition(engine::Vector3(4, 6.5f, 0.2f));
}

void CameraIntroHandler::StartChopperShotAnimation() {
    PlaceGrandparent(engine::Vector3(-13, -2, -69));
    if (ChopperShotAnimation) ChopperShotAnimation->SetActive(true);
}

void CameraIntroHandler::PlayerVehicleEnters() {
    // The grandparent is placed before the vehicle is switched on, so the vehicle does not become
    // active with the camera still at its former place.
    PlaceGrandparent(engine::Vector3(-107, -2, -147));
    if (PlayerVehicleAnimation) PlayerVehicleAnimation->SetActive(true);
}

void CameraIntroHandler::SetParentPosition() {
    PlaceGrandparent(engine::Vector3(-18, 0, -95));
}

void CameraIntroHandler::OffsetParent(int index) {
    // Index 0 is the one offset defined; other values from an animation event leave everything in
    // place.
    if (index != 0) return;
    PlaceGrandparent(engine::Vector3(0, 0, -50));
    if (PlayerVehicleAnimation)
        PlayerVehicleAnimation->transform()->SetLocalPosition(engine::Vector3(0.6f, 8.9f, -53.13f));
}

ENGINE_COMPONENT(CameraIntroHandler) {
    type.Field("ChopperAnimation1", &CameraIntroHandler::ChopperAnimation1)
        .Field("ChopperShotAnimation", &CameraIntroHandler::ChopperShotAnimation)
        .Field("PlayerVehicleAnimation", &CameraIntroHandler::PlayerVehicleAnimation)
        .Field("EnemiesToHide", &CameraIntroHandler::EnemiesToHide)
        .Field("InGameAnimations", &CameraIntroHandler::InGameAnimations)
        .Method("CarrierBreifStage1", &CameraIntroHandler::CarrierBreifStage1)
        .Method("AnimClipChangesState", &CameraIntroHandler::AnimClipChangesState)
        .Method("ResetParentPosition", &CameraIntroHandler::ResetParentPosition)
        .Method("CameraAnimationComplete", &CameraIntroHandler::CameraAnimationComplete)
        .Method("CinematicComplete", &CameraIntroHandler::CinematicComplete)
        .Method("StartChopperShotAnimation", &CameraIntroHandler::StartChopperShotAnimation)
        .Method("PlayerVehicleEnters", &CameraIntroHandler::PlayerVehicleEnters)
        .Method("SetParentPosition", &CameraIntroHandler::SetParentPosition)
        .Method("OffsetParent", &CameraIntroHandler::OffsetParent);
}
