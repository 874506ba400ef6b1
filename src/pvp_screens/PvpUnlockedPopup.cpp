/*
 * Changes the music and plays a voice line on start, sets the action music on disable, and on
 * closing saves the shown flag and raises the unlock event. Audio and popup calls are skipped when
 * their controller does not exist; the flag and the event go out regardless.
 */
#include "pvp_screens/PvpUnlockedPopup.h"

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "menu/popups/PopupController.h"
#include "missions/TutorialManager.h"

ENGINE_COMPONENT(PvpUnlockedPopup) {
    type.Base<PopUp>();
    type.Method("CloseCurrentPopup", &PvpUnlockedPopup::CloseCurrentPopup);
}

void PvpUnlockedPopup::Start() {
    PopUp::Start();
    if (auto* audio = AudioController::Instance()) {
        audio->PlayMusic("winendvo_Music", false);
        audio->PlayFTUEVo(TutorialManager::S5_REWARDS_5);
    }
}

void PvpUnlockedPopup::OnDisable() {
    PopUp::OnDisable();
    if (auto* audio = AudioController::Instance()) audio->PlayMusic("action_Music", false);
}

void PvpUnlockedPopup::CloseCurrentPopup() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("close", false);
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    // Saved before the event is raised, so the flag is already set when listeners hear of it.
    DataSaveUtility::Instance().SetBool(kShownKey, true);
    MessageManagerScript::PVPUnlockedEvent();
}
