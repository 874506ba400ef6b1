/*
 * Shows a mission's outcome inside the level and then leads the player back to the menu.
 * SetPlayEndAnimation stores the end state and starts a chain of delayed calls: InvokeResultScreen
 * picks the title, and InvokeText or InvokeFailedText follows a second later. A win, an abort and
 * a lost PvP match leave on their own after a four-second wait, while a campaign loss with a state
 * above 3 waits for a button. The victory flag in GlobalManager must be set before
 * SetPlayEndAnimation, which already chooses its delay by it.
 */
#include "missions/ResultScreen.h"

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "core/foundations/LocalizationManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "core/state/RawDataHandler.h"
#include "engagement/KVAEvent.h"
#include "engine/core/AttachedList.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDFadeToBlack.h"
#include "missions/MissionCategoryName.h"
#include "missions/MissionData.h"
#include "missions/MissionObjectiveBase.h"
#include "online/account/AsyncController.h"
#include "rendering/PostProcessingScriptable.h"

using State = MissionManagerScript::MissionState;

namespace {

// The target screen and the next level are recorded before either exit is taken, because the fade
// branch returns early.
void LeaveFor(const std::string& screen) {
    if (auto* raw = RawDataHandler::Instance()) raw->ForceState = screen;
    engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    // A level with a closing fade leaves through it: the fade empties the pool while it darkens the screen
    // and loads the menu once it has played.
    for (auto* fade : engine::FindObjectsOfType<D_Panel_HUDFadeToBlack>(true))
        if (!fade->gameObject()->activeSelf()) {
            // The first inactive fade is started and the search ends; when every fade is already
            // active, the loading scene is loaded directly.
            fade->TurnOnPanel();
            return;
        }
    engine::SceneManager::LoadScene("loading");
}

/// Every overlay attached: the autopilot's report looks for the shown one each frame.
engine::AttachedList<ResultScreen>& Overlays() {
    static auto* list = new engine::AttachedList<ResultScreen>();  // outlives the world torn down at exit
    return *list;
}

// Without a GlobalManager the result counts as not won.
bool Won() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_isPVEMissionWon;
}

}  // namespace

// The field is expected to hold the start time on entry: with 380 stored and the clock at 500 it
// becomes the match length, 120.
void ResultScreen::OnEnable() {
    if (auto* gm = GlobalManager::Get())
        gm->currentPvpmatchsessiontime = engine::Time::time() - gm->currentPvpmatchsessiontime;
}

void ResultScreen::OnAttached() {
    Overlays().Add(this);
}

ResultScreen* ResultScreen::FirstActive() {
    return Overlays().FirstActive();
}

void ResultScreen::OnDestroy() {
    // Whoever subscribed the handler, it must not outlive the overlay.
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &ResultScreen::GotoMenu);
    // Lifts the pause set by InvokeResultScreen, so a component that outlives the overlay does not
    // stay paused.
    PausePostProcessing(false);
}

// Does nothing until SetPlayEndAnimation has found a component, so OnDestroy can call it on an
// overlay that was never started.
void ResultScreen::PausePostProcessing(bool paused) {
    if (m_postProcessingScriptable) m_postProcessingScriptable->m_bIsPaused = paused;
}

void ResultScreen::SetPlayEndAnimation(State endState) {
    auto* holder = engine::GameObject::FindWithTag("GameController");
    // The camera tag is the fallback for a missing controller object, not for a controller that
    // lacks the component.
    if (!holder) holder = engine::GameObject::FindWithTag("MainCamera");
    if (holder) {
        m_postProcessingScriptable = holder->GetComponent<PostProcessingScriptable>();
        engine::Debug::LogError("Main Camera name " + holder->name());
    }
    PausePostProcessing(false);
    engine::Time::SetTimeScale(1.0f);
    localstoreendstate = endState;
    // The victory flag alone picks the delay, so an abort with the flag unset takes the losing
    // one, 20 seconds by default.
    Invoke("InvokeResultScreen", Won() ? ingameToresultdelay_win : ingameToresultdelay_lost);
}

void ResultScreen::InvokeResultScreen() {
    gameObject()->SetActive(true);
    PausePostProcessing(true);
    std::string title = LocalizationManager::GetTranslation(Won() ? "key_victory" : "key_defeat");
    // Invalid marks an abort and replaces the title, but the branch below still follows the
    // victory flag.
    if (localstoreendstate == State::Invalid) title = LocalizationManager::GetTranslation("key_Aborted");
    engine::Debug::Log("result: " + title);
    if (Won()) {
        if (missionStateWinText) missionStateWinText->SetText(title);
        Invoke("InvokeText", 1.0f);
        return;
    }
    if (failedText) failedText->SetText(title);
    Invoke("InvokeFailedText", 1.0f);
    auto* gm = GlobalManager::Get();
    // Without a last completed objective there is no reason to name, and only the title is set.
    if (gm && gm->LastCompleteObjective() && failedTextInfo) {
        failedTextInfo->SetText(
            LocalizationManager::GetTranslation(gm->LastCompleteObjective()->m_loseResultKey));
        // The reason's label starts hidden; it shows with the loss text.
        ShowReasonToLose(1.0f);
    }
}

// The fade takes 2.5 seconds and the exit waits 4, so the full title stands for about 1.5 seconds.
void ResultScreen::InvokeText() {
    if (missionStateWinText) missionStateWinText->CrossFadeAlpha(1.0f, 2.5f, false);
    if (auto* gm = GlobalManager::Get()) gm->lastmissionState = localstoreendstate;
    StartCoroutine(PlayEndingAnimation());
}

// Replays the loss tween. When there is none to play, the buttons come up at once, since no
// completion callback would ever bring them.
void ResultScreen::PlayLossAnimation(bool buttonsWhenDone) {
    auto* tween = missionText ? missionText->gameObject()->GetComponent<engine::TweenAnimation>() : nullptr;
    if (!tween) {
        if (buttonsWhenDone) ButtonsActivate();
        return;
    }
    // The listener is added only once: a second one would run ButtonsActivate twice and count one
    // loss as two.
    if (buttonsWhenDone && !m_buttonsHooked) {
        m_buttonsHooked = true;
        // The callback holds a Ref and tests it, because the tween may finish after the overlay is
        // gone.
        tween->onComplete.AddListener([self = engine::Ref<ResultScreen>(this)] {
            if (self) self->ButtonsActivate();
        });
    }
    tween->Restart();
}

void ResultScreen::InvokeFailedText() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    gm->lastmissionState = localstoreendstate;
    if (gm->m_IsPVP) {
        PlayLossAnimation(false);
        StartCoroutine(PlayEndingAnimation());
        return;
    }
    // Cleared before the cases split, so an earlier abort does not linger; the abort branch sets
    // it again.
    gm->m_IsAbortedMission = false;
    if (localstoreendstate == State::Invalid) {
        PlayLossAnimation(false);
        StartCoroutine(PlayEndingAnimation());
        gm->m_IsAbortedMission = true;
        return;
    }
    // This relies on the numeric order of MissionState: renumbering the states changes which
    // results count as losses here.
    if (static_cast<int>(localstoreendstate) > 3) {
        PlayLossAnimation(true);
        return;
    }
    if (localstoreendstate == State::Completed || localstoreendstate == State::Completed_Survival) {
        // A completed state restarts the count at 0, so a later loss of the same mission brings it
        // to 1.
        gm->m_SuggestiveMissionName = gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : "";
        gm->m_SuggestiveMissionRepeatCnt = 0;
    }
}

void ResultScreen::EnableReasonToLose() {
    if (failedTextInfo) failedTextInfo->gameObject()->SetActive(true);
}

// Counts losses in a row on one mission. With mission A stored at 2, another loss of A gives 3,
// while a loss of B stores B with 1. Without a selected mission the key is empty and is counted
// like any other.
void ResultScreen::ButtonsActivate() {
    if (missionFailedbuttoncontainer) missionFailedbuttoncontainer->SetActive(true);
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    const std::string key = gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : "";
    if (gm->m_SuggestiveMissionName == key) {
        ++gm->m_SuggestiveMissionRepeatCnt;
    } else {
        gm->m_SuggestiveMissionName = key;
        gm->m_SuggestiveMissionRepeatCnt = 1;
    }
}

void ResultScreen::ButtonReplayClick() {
    SendKVApveReplay();
    StartCoroutine(ButtonClickRoutines("UGUIConsumables"));
}

void ResultScreen::ButtonProceedClick() {
    StartCoroutine(ButtonClickRoutines("UGUIResultScreenPanel"));
}

// Keys and ratings are joined by a dot: a vehicle with key "v7" and rating 340 is sent as
// "v7.340". A missing mission, vehicle or player profile leaves its parameters as the event
// created them.
void ResultScreen::SendKVApveReplay() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    KVAEvent event;
    event.EventName = "PVE_Mission_Replay";
    if (const auto& mission = gm->m_CurrentSelectedMission) {
        event.Param_0 = MissionCategoryName(mission->MissionCategory()) + "." + mission->m_key;
        event.Param_5 = std::to_string(mission->RequiredThreatRating());
    }
    if (const auto& vehicle = gm->m_inGamePlayerVehicle)
        event.Param_1 = vehicle->m_key + "." + std::to_string(vehicle->ThreatRating());
    // A slot without a weapon sends an empty text, like the third slot of a two-weapon loadout.
    const auto& weapons = gm->m_inGamePlayerWeapons;
    auto weapon = [&](std::size_t i) {
        return i < weapons.size() && weapons[i]
                   ? weapons[i]->m_key + "." + std::to_string(weapons[i]->ThreatRating())
                   : std::string();
    };
    event.Param_2 = weapon(0);
    event.Param_3 = weapon(1);
    event.Param_4 = weapons.size() > 2 ? weapon(2) : std::string();
    if (gm->m_playerProfile && gm->m_playerProfile->PlayerData())
        event.Param_6 = std::to_string(gm->m_playerProfile->PlayerData()->m_level);
    event.SendEvent();
}

// Other statuses are ignored and keep the subscription, so the overlay goes on waiting. The first
// online status unsubscribes, so later ones cannot start a second exit.
void ResultScreen::GotoMenu(NETWORK_SERVER_STATUS status) {
    if (status != NETWORK_SERVER_STATUS::ONLINE) return;
    StartCoroutine(PlayEndingAnimation());
    AsyncController::OnNetworkEventTrigger.Unsubscribe(this, &ResultScreen::GotoMenu);
}

// Appends to what the label already holds, one character every tenth of a second: 20 characters
// take about 2 seconds before the exit wait begins. The text is taken by value because the
// coroutine resumes after its caller has returned.
engine::Routine ResultScreen::TypeText(engine::Ref<engine::Text> label, std::string text, State) {
    for (char c : text) {
        if (label) label->SetText(label->text() + c);
        co_await engine::WaitForSeconds(0.1f);
    }
    StartCoroutine(PlayEndingAnimation());
}

engine::Routine ResultScreen::PlayEndingAnimation() {
    co_await engine::WaitForSeconds(4.0f);
    LeaveFor("UGUIResultScreenPanel");
}

// Waiting for the next frame lets the click handler finish before the level is left.
engine::Routine ResultScreen::ButtonClickRoutines(std::string screen) {
    co_await engine::NextFrame{};
    LeaveFor(screen);
}

ENGINE_COMPONENT(ResultScreen) {
    // The names passed as text to Invoke, such as "InvokeText", are registered here; keep both
    // spellings the same when renaming a method.
    type.Field("missionStateWinText", &ResultScreen::missionStateWinText)
        .Field("missionText", &ResultScreen::missionText)
        .Field("failedText", &ResultScreen::failedText)
        .Field("failedTextInfo", &ResultScreen::failedTextInfo)
        .Field("missionFailedbuttoncontainer", &ResultScreen::missionFailedbuttoncontainer)
        .Field("ingameToresultdelay_win", &ResultScreen::ingameToresultdelay_win)
        .Field("ingameToresultdelay_lost", &ResultScreen::ingameToresultdelay_lost)
        .Method("InvokeResultScreen", &ResultScreen::InvokeResultScreen)
        .Method("InvokeText", &ResultScreen::InvokeText)
        .Method("InvokeFailedText", &ResultScreen::InvokeFailedText)
        .Method("EnableReasonToLose", &ResultScreen::EnableReasonToLose)
        .Method("ButtonsActivate", &ResultScreen::ButtonsActivate)
        .Method("ButtonReplayClick", &ResultScreen::ButtonReplayClick)
        .Method("ButtonProceedClick", &ResultScreen::ButtonProceedClick);
}
