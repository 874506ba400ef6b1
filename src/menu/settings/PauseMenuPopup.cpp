/*
 * Handles the buttons of the pause popup and keeps its layout and audio indicators in step with
 * the game's state. Start arranges the buttons first and then paints the indicators, and
 * ToggleSound repaints them after each press. Restart and quit both resume the audio and store the
 * next scene under "NextLevelToLoad". Restart then loads the loading scene itself, while quit
 * reports the end of the mission and leaves the scene change to others.
 */
#include "menu/settings/PauseMenuPopup.h"

#include "arsenal/VehicleData.h"
#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/TutorialManager.h"

ENGINE_COMPONENT(PauseMenuPopup) {
    using P = PauseMenuPopup;
    type.Base<PopUp>();
    type.Field("Icon_ON", &P::Icon_ON);
    type.Field("Icon_OFF", &P::Icon_OFF);
    type.Field("Sfx_indicator", &P::Sfx_indicator);
    type.Field("Music_indicator", &P::Music_indicator);
    type.Field("m_BtnResume", &P::m_BtnResume);
    type.Field("m_BtnRestart", &P::m_BtnRestart);
    type.Field("m_BtnQuit", &P::m_BtnQuit);
    type.Field("m_SndContainer", &P::m_SndContainer);
    type.Field("m_PauseContainer", &P::m_PauseContainer);
    type.Field("m_PVPPosition", &P::m_PVPPosition);
    type.Method("UnpauseGame", &P::UnpauseGame);
    type.Method("ResetGame", &P::ResetGame);
    type.Method("QuitClicked", &P::QuitClicked);
    type.Method("ToggleSound", &P::ToggleSound);
    type.Method("RefreshBtns", &P::RefreshBtns);
    type.Method("RefreshAudioSettings", &P::RefreshAudioSettings);
}

namespace {
void ResumeAudio() {
    if (auto* audio = AudioController::Instance()) audio->ResumeAudio();
}
/// Moves `what` to where `to` stands.
void MoveTo(engine::Component* what, engine::Component* to) {
    if (what && to) what->transform()->SetPosition(to->transform()->position());
}
void Hide(engine::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}
}  // namespace

void PauseMenuPopup::Start() {
    RefreshBtns();
    RefreshAudioSettings();
}

// Closing the popup does not resume the level by itself; the event does that, so both calls are
// needed.
void PauseMenuPopup::UnpauseGame() {
    MessageManagerScript::UnPauseGameEvent();
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void PauseMenuPopup::ResetGame() {
    ResumeAudio();
    // The active scene's name is stored before the loading scene takes its place, since afterwards
    // the level to return to could not be read.
    DataSaveUtility::Instance().SetString("NextLevelToLoad", engine::SceneManager::GetActiveScene().name());
    engine::SceneManager::LoadScene("loading");
}

void PauseMenuPopup::QuitClicked() {
    ResumeAudio();
    auto* gm = GlobalManager::Get();
    // Kept for the run: the result screen reads it after this popup is gone.
    static std::unique_ptr<MissionObjectiveBase> quit;
    // The static owner matters because GlobalManager is handed a plain pointer. A later quit
    // replaces the object, so there is one at a time.
    quit = engine::DataAsset::CreateInstance<MissionObjectiveBase>();
    quit->m_loseResultKey = "key_ResultScreen_PlayerQuit";
    // The objective is recorded before MissionEndEvent, so that listeners can already find the
    // reason for the loss.
    if (gm) gm->SetLastCompleteObjective(quit.get());
    MissionManagerScript::SetMissionState(MissionManagerScript::MissionState::Invalid);
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Invalid);
    if (auto* raw = RawDataHandler::Instance()) raw->ForceState = MenuScreenNames::RESULTSCREEN;
    DataSaveUtility::Instance().SetString("NextLevelToLoad", "MainUI");
    if (gm) gm->m_isPVEMissionWon = false;
    gameObject()->SetActive(false);
    if (gm) gm->SendKVAOnResult(false, true);
}

// The button passes "Music" or "Sound"; any other text changes nothing and just repaints the
// indicators.
void PauseMenuPopup::ToggleSound(const std::string& parameters) {
    auto* gm = GlobalManager::Get();
    auto* audio = AudioController::Instance();
    if (parameters == "Music" && gm) {
        gm->ToggleMusic();
        // Read after the toggle, so this is the new state. Without game data it counts as off, and
        // the music is stopped.
        const bool on = gm->m_gameData && gm->m_gameData->m_musicToggle;
        if (on && audio) {
            audio->ResumeAllMusic();
            if (gm->m_IsPVP) {
                // PvP has a track for each altitude; a missing vehicle gets the low-altitude one.
                const bool high = gm->m_inGamePlayerVehicle &&
                                  gm->m_inGamePlayerVehicle->MyType() == eVehicleType::HIGHALTITUDE;
                StartCoroutine(high ? audio->PlayPVPLevelMusicHA(false) : audio->PlayPVPLevelMusicLA(false));
            } else {
                StartCoroutine(audio->PlayLevelMusic());
            }
        } else if (audio) {
            audio->StopAllMusic();
        }
    } else if (parameters == "Sound" && gm) {
        if (!gm->ToggleSound() && audio) audio->StopAllSFX();
    }
    RefreshAudioSettings();
}

// The back-key callback runs before the base class closes the popup, while the popup is still
// open.
void PauseMenuPopup::ClosePop(engine::GameObject* ob) {
    if (OnBackKey) OnBackKey();
    PopUp::ClosePop(ob);
}

// Two separate rules move buttons. Within the tutorial steps tested first, restart and quit are
// hidden, and resume and the sound switches take their places. In PvP outside those steps only
// restart goes, and the whole container moves to m_PVPPosition.
void PauseMenuPopup::RefreshBtns() {
    auto* tutorial = TutorialManager::Get();
    using T = TutorialManager;
    const auto state = tutorial ? tutorial->CurrentState() : T::NONE;
    // The comparisons rely on the order of the tutorial's states. The pointer is tested as well,
    // because NONE, the state used without a tutorial, must not be compared with the steps.
    // S5_REWARDS_5 itself is not below the first bound and is handled by the PvP rule.
    if (tutorial && (state < T::S5_REWARDS_5 || (state >= T::S6_GO_TO_MISSION && state <= T::S6_VICTORY))) {
        MoveTo(m_BtnResume.get(), m_BtnRestart.get());
        Hide(m_BtnRestart.get());
        if (m_SndContainer && m_BtnQuit)
            m_SndContainer->transform()->SetPosition(m_BtnQuit->transform()->position());
        Hide(m_BtnQuit.get());
    }
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_IsPVP && (!tutorial || state == T::S5_REWARDS_5 || state == T::PVE_ENDS)) {
        MoveTo(m_BtnResume.get(), m_BtnRestart.get());
        Hide(m_BtnRestart.get());
        if (m_PauseContainer && m_PVPPosition)
            m_PauseContainer->transform()->SetPosition(m_PVPPosition->transform()->position());
    }
}

// Without game data both indicators show as on.
void PauseMenuPopup::RefreshAudioSettings() {
    auto* gm = GlobalManager::Get();
    const bool music = gm && gm->m_gameData ? gm->m_gameData->m_musicToggle : true;
    const bool sfx = gm && gm->m_gameData ? gm->m_gameData->m_sfxToggle : true;
    auto draw = [&](engine::Image* image, bool on) {
        if (!image) return;
        image->sprite = on ? Icon_ON : Icon_OFF;
        image->color = on ? ColorManager::GreenColor() : ColorManager::OrangeColor();
    };
    draw(Sfx_indicator.get(), sfx);
    draw(Music_indicator.get(), music);
}
