/*
 * Carries out the presses of the pause panel and handles the back key over the popup history of
 * F_StateManager. Quit and restart share waitingForFeedback: once one of them has asked for the
 * loading scene, both are ignored until CancelCallBack or the closing of a stacked popup clears
 * the flag. The toggles change the setting in GlobalManager first and then bring AudioController
 * in line with it.
 */
#include "hud/panels/D_Panel_HUDPauseMenu.h"

#include "arsenal/VehicleData.h"
#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "hud/framework/F_PanelManager.h"
#include "hud/framework/F_StateManager.h"

void D_Panel_HUDPauseMenu::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    auto* states = F_StateManager::self.get();
    if (!states) return;
    auto& history = states->popUpHistory;
    // Only the last popup resumes the game when it closes. With three entries a press removes the
    // top one and leaves two, still paused; with a single entry the panel manager closes it and
    // the unpause event goes out. An empty history ignores the key.
    if (history.size() == 1) {
        if (auto* panels = F_PanelManager::self.get()) panels->DeactivatePopUp();
        MessageManagerScript::UnPauseGameEvent();
    } else if (history.size() > 1) {
        // Copied before pop_back, since a reference from back() would dangle once the element is
        // removed. The history only holds references, so the popup object itself has to be
        // destroyed separately.
        engine::Ref<engine::GameObject> top = history.back();
        history.pop_back();
        if (top) engine::Object::Destroy(top.get());
        waitingForFeedback = false;
    }
}

void D_Panel_HUDPauseMenu::UnpauseGame(const Parameters&) {
    MessageManagerScript::UnPauseGameEvent();
}

void D_Panel_HUDPauseMenu::QuitGame(const Parameters&) {
    if (waitingForFeedback) return;
    engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    engine::SceneManager::LoadScene("loading");
    waitingForFeedback = true;
}

void D_Panel_HUDPauseMenu::RestartGame(const Parameters&) {
    if (waitingForFeedback) return;
    waitingForFeedback = true;
    // The level being played starts again, through the loading scene like every other scene change.
    engine::PlayerPrefs::SetString("NextLevelToLoad", engine::SceneManager::GetActiveScene().name());
    engine::SceneManager::LoadScene("loading");
}

void D_Panel_HUDPauseMenu::ResetGame() {
    engine::PlayerPrefs::SetString("PrefString_NextLevel", engine::SceneManager::GetActiveScene().name());
    engine::SceneManager::LoadScene("loading");
}

// The first parameter selects the setting. An empty list, a word other than these two or a missing
// GlobalManager changes nothing.
void D_Panel_HUDPauseMenu::ToggleSound(const Parameters& parameters) {
    auto* gm = GlobalManager::Get();
    if (parameters.empty() || !gm) return;
    auto* audio = AudioController::Instance();
    if (parameters.front() == "Music") {
        gm->ToggleMusic();
        // Read after the toggle, so the code below follows the new setting. Without game data the
        // music counts as off and is stopped.
        const bool on = gm->m_gameData && gm->m_gameData->MusicEnabled();
        // Tested only after the toggle: the setting flips even when there is no audio controller
        // to act on it.
        if (!audio) return;
        if (!on) {
            audio->StopAllMusic();
            return;
        }
        audio->ResumeAllMusic();
        // Outside PVP the level's own music starts. In PVP a HIGHALTITUDE vehicle gets the HA
        // music, and any other type, or no vehicle at all, falls to the LA one.
        if (!gm->m_IsPVP)
            StartCoroutine(audio->PlayLevelMusic());
        else if (gm->m_inGamePlayerVehicle &&
                 gm->m_inGamePlayerVehicle->m_myType == eVehicleType::HIGHALTITUDE)
            StartCoroutine(audio->PlayPVPLevelMusicHA(false));
        else
            StartCoroutine(audio->PlayPVPLevelMusicLA(false));
    } else if (parameters.front() == "Sound") {
        // The toggle always runs, being the left operand; StopVO follows only when it returns
        // false. Nothing is restarted when the sound comes back on.
        if (!gm->ToggleSound() && audio) audio->StopVO();
    }
}

const F_Panel::FunctionTable& D_Panel_HUDPauseMenu::PanelMembers() const {
    static const FunctionTable table = {
        {"UnpauseGame", Plain(&D_Panel_HUDPauseMenu::UnpauseGame)},
        {"QuitGame", Plain(&D_Panel_HUDPauseMenu::QuitGame)},
        {"RestartGame", Plain(&D_Panel_HUDPauseMenu::RestartGame)},
        {"ToggleSound", Plain(&D_Panel_HUDPauseMenu::ToggleSound)},
    };
    return table;
}

ENGINE_COMPONENT(D_Panel_HUDPauseMenu) {
    using P = D_Panel_HUDPauseMenu;
    type.Base<F_Panel>()
        .Field("soundIcon", &P::soundIcon)
        .Field("musicIcon", &P::musicIcon)
        .Method("ResetGame", &P::ResetGame)
        .Method("CancelCallBack", &P::CancelCallBack);
}
