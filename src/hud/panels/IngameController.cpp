/*
 * Polls the back key each frame and tests the reasons to refuse or redirect it in a fixed order,
 * where the first match ends the handling. The cinematic flag comes from the static event lists of
 * CinematicController, which FindHovren joins and OnDestroy leaves. Pausing and resuming go out as
 * MessageManagerScript events, while the popups themselves belong to PopupController.
 */
#include "hud/panels/IngameController.h"

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "engine/platform/Input.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "menu/popups/PopupController.h"
#include "missions/CinematicController.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/AndroidUtil.h"

void IngameController::Awake() {
    FindHovren();
}

void IngameController::Start() {
    // A level builds the HUD before the Hovren, which is not yet in the scene when this is created.
    if (!m_refPlayerHovrenControllerScript) FindHovren();
}

// Runs in Awake and again in Start if the first try found no controller; m_subscribed limits it to
// one subscription. When no Hovren is found the reference stays null and isCinematic stays false,
// so the back key keeps working.
void IngameController::FindHovren() {
    auto* hovren = engine::GameObject::FindWithTag("Hovren");
    m_refPlayerHovrenControllerScript =
        hovren ? hovren->GetComponent<PlayerHovrenControllerScript>() : nullptr;
    // Without a cinematic controller no end event would ever clear the flag, and the back key would be
    // refused for the whole level.
    if (m_refPlayerHovrenControllerScript && m_refPlayerHovrenControllerScript->m_CinematicController &&
        !m_subscribed) {
        // Set at once instead of waiting for a start event: the key is refused from here until the
        // first end event arrives.
        isCinematic = true;
        CinematicController::CinematicStartEventList.Subscribe(this, &IngameController::CameraEffectStart);
        CinematicController::CinematicEndEventList.Subscribe(this, &IngameController::CameraEffectEnd);
        m_subscribed = true;
    }
}

// The event lists are static and outlive this object, so an entry left behind could call into a
// destroyed controller.
void IngameController::OnDestroy() {
    if (!m_subscribed) return;
    CinematicController::CinematicStartEventList.Unsubscribe(this, &IngameController::CameraEffectStart);
    CinematicController::CinematicEndEventList.Unsubscribe(this, &IngameController::CameraEffectEnd);
}

void IngameController::CameraEffectStart(CinematicController::ClipID) {
    isCinematic = true;
}

void IngameController::CameraEffectEnd(CinematicController::ClipID) {
    isCinematic = false;
}

void IngameController::RefuseBackKey() {
    KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                      KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                      KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void IngameController::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (isCinematic) {
        RefuseBackKey();
        return;
    }
    // After the mission end the key is dropped without a notice, and before the popups are looked
    // at, so it neither closes one nor pauses the game.
    if (m_HUD && m_HUD->missionOver) return;
    auto* popups = PopupController::Instance();
    if (popups && !popups->popUpHistory.empty()) {
        // The size is read before the popup closes. With two open, the first press closes one and
        // the game stays paused; the second finds one left, resumes the game and closes it.
        if (popups->popUpHistory.size() == 1) MessageManagerScript::UnPauseGameEvent();
        popups->DeactivatePopup();
        return;
    }
    // Relies on the order of the tutorial states: S3_GO_TO_HOMESCREEN and those before it refuse
    // the pause, later ones allow it. Popups were handled above, so they can be closed even during
    // these early steps.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() <= TutorialManager::S3_GO_TO_HOMESCREEN) {
        RefuseBackKey();
        return;
    }
    MessageManagerScript::PauseGameEvent();
    if (popups) popups->ActivatePopup("UGUIPauseMenu", nullptr, SlideFrom::RIGHTSIDE);
}

ENGINE_COMPONENT(IngameController) {
    type.Field("m_HUD", &IngameController::m_HUD);
}
