// The end-of-mission sequence of the HUD main panel: locks the HUD, switches the music, takes input away,
// waits for the death cinematic and hands the end state to the result overlay.
#include "arsenal/VehicleData.h"
#include "audio/AudioController.h"
#include "audio/AudioManagerScript.h"
#include "combat/hovren/InputManagerScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/panels/D_Panel_HUDMissionEndMenu.h"
#include "missions/CinematicController.h"
#include "missions/ResultScreen.h"

using State = MissionManagerScript::MissionState;

namespace {

/// The level's mission-end panel takes the HUD's place: the outcome with its reason, and quit and restart.
void ShowMissionEndPanel(State endState) {
    for (auto* panel : engine::FindObjectsOfType<D_Panel_HUDMissionEndMenu>(true)) {
        panel->TurnOnPanel();
        panel->OnMissionEnd(endState);
    }
}

}  // namespace

void D_Panel_HUDMainMenu::OnMissionEnd(State endState) {
    AudioManagerScript::PlayAmbient(MenuAudioClipTypes::AmbientMenu, 0, 1.0f);
    missionOver = true;
    if (pauseButton) pauseButton->SetActive(false);
    if (auto* audio = AudioController::Instance()) {
        if (endState == State::Completed || endState == State::Completed_Survival)
            audio->PlayMusic("win_Music", false);
        else if (endState != State::InProgress)
            audio->PlayMusic("lost_Music", false);
    }
    MessageManagerScript::StopMusicEvent();
    // The sequence runs on the result overlay when there is one: the HUD may be hidden at the end, or be
    // hidden during the sequence (the aircraft switch of the tutorial's first level hides it), and either
    // would stop a routine of its own before the hand-over.
    engine::Behaviour* host = resultScreen && resultScreen->gameObject()->activeInHierarchy()
                                  ? static_cast<engine::Behaviour*>(resultScreen.get())
                                  : static_cast<engine::Behaviour*>(this);
    if (auto* input = InputManagerScript::Get()) input->gameObject()->SetActive(false);
    if (auto* gm = GlobalManager::Get())
        gm->lastplayedMissionScene = engine::PlayerPrefs::GetString("NextLevelToLoad", "MainUI");
    if (endState == State::Invalid) {
        if (HudContainer) HudContainer->SetActive(false);
        ShowMissionEndPanel(endState);
        if (resultScreen) resultScreen->SetPlayEndAnimation(State::Invalid);
        return;
    }
    if (!host || !host->gameObject()->activeInHierarchy()) {
        // Nothing hands the end on to an overlay: the mission-end panel's buttons are the way out.
        engine::Debug::LogError("HUD: no active HUD or result overlay to end the mission on");
        ShowMissionEndPanel(endState);
        return;
    }
    host->StartCoroutine(SetResultScreen(endState));
}

engine::Routine D_Panel_HUDMainMenu::SetResultScreen(State endState) {
    m_CurrentMissionState = endState;
    if (endState == State::Failed_HovrenKilled) {
        co_await engine::WaitForSeconds(m_waitTimeforFinalCrack);
        auto* controller = m_refPlayerHovrenControllerScript.get();
        if (!controller)
            if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
                controller = hovren->GetComponent<PlayerHovrenControllerScript>();
        if (controller && controller->m_CinematicController) {
            auto* gm = GlobalManager::Get();
            const bool low = gm && gm->m_currentEquippedVehicle &&
                             gm->m_currentEquippedVehicle->MyType() == eVehicleType::LOWALITITUDE;
            controller->m_CinematicController->StartCinematic(low ? CinematicController::ClipID::LA_DEATH
                                                                  : CinematicController::ClipID::HA_DEATH);
        }
    }
    co_await engine::NextFrame{};
    if (HudContainer) HudContainer->SetActive(false);
    ShowMissionEndPanel(endState);
    const int state = static_cast<int>(endState);
    co_await engine::WaitForSeconds(state >= 5 && state <= 9 ? 0.5f : 3.0f);
    SetPlayEndAnimation();
}

void D_Panel_HUDMainMenu::SetPlayEndAnimation() {
    engine::Debug::Log("HUD: end state " + MissionManagerScript::MissionStateName(m_CurrentMissionState) +
                       " handed to the result overlay");
    if (resultScreen) resultScreen->SetPlayEndAnimation(m_CurrentMissionState);
}

engine::Routine D_Panel_HUDMainMenu::TypeText(engine::Ref<engine::Text> textcomponent,
                                              std::string totalstring, State endState) {
    for (char c : totalstring) {
        if (textcomponent) textcomponent->SetText(textcomponent->text() + c);
        co_await engine::WaitForSeconds(0.1f);
    }
    StartCoroutine(PlayEndingAnimation(endState));
}

engine::Routine D_Panel_HUDMainMenu::PlayEndingAnimation(State) {
    co_await engine::WaitForSeconds(4.0f);
    if (auto* raw = RawDataHandler::Instance()) raw->ForceState = "UGUIResultScreenPanel";
    engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    engine::SceneManager::LoadScene("loading");
}
