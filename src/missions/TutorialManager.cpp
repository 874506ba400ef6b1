/*
 * Runs the tutorial as a list of steps, with `currentIndex` and `m_currentState` marking the place
 * in it. EventTrigged moves one step on and GoToState jumps; both update the state and then raise
 * the progression event, and OnTutorialProgression answers it with analytics, kill goals, the gift
 * and voice lines. Checkpoint records tie step indexes to scenes, and the player's saved record
 * decides where a restart resumes. The popup and the spawned markers are rebuilt from the current
 * step, so the index must be set before they are shown.
 */
#include "missions/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "core/state/RawDataHandler.h"
#include "engagement/KVAEvent.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "missions/FTUETutorialPopUp.h"
#include "missions/PrimaryPointer.h"
#include "plugins/foundation/Debug.h"

using MM = MessageManagerScript;

namespace {

// Null when there is no global manager or no profile. Callers test the result, and the tutorial
// then runs on without storing progress.
std::shared_ptr<PlayerData> Player() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
}

// Saves what the player's tutorial record holds at this moment, so callers fill in the state and
// index first.
void SaveTutorialPart() {
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_playerProfile) gm->m_playerProfile->SavePlayerFTUEState();
}

std::string StateText(int state) {
    return std::to_string(state);
}

void ForceScreen(const std::string& screen) {
    if (auto* raw = RawDataHandler::Instance()) raw->ForceState = screen;
}

// Matches the two names exactly. CheckAndChangeState instead looks for these words anywhere in the
// scene name.
bool IsMenuLoadScene(const std::string& scene) {
    return scene == "loading" || scene == "bootstrap";
}

}  // namespace

// ---- checkpoint records ----

bool FTUEStateHandler::CheckAndLoadScene(TutorialState s) const {
    // True means a scene load was requested. A record with no scene gives false, even when its
    // state matches.
    if (!IsStateMatched(s) || SceneToLoad.empty()) return false;
    LoadScene();
    return true;
}

void FTUEStateHandler::LoadScene() const {
    TutorialManager::LoadThroughLoadingScene(SceneToLoad);
}

void TutorialManager::LoadThroughLoadingScene(const std::string& scene) {
    LoadingScreen::ChangeScene(scene);
}

// ---- lifecycle ----

void TutorialManager::Awake() {
    DontDestroyOnLoad(gameObject());
    SingletonManager<TutorialManager>::Awake();
    // If another manager already holds the singleton, this one stops here, before it subscribes to
    // scene loads or reads the saved state.
    if (Get() != this) return;
    engine::SceneManager::sceneLoaded.Subscribe(this, &TutorialManager::OnSceneLoaded);
    LoadCurrentState();
}

void TutorialManager::Start() {
    MM::SceneObjectDiedEventList.Subscribe(this, &TutorialManager::SceneObjectsKilled);
    MM::TutorialProgressionEventList.Subscribe(this, &TutorialManager::OnTutorialProgression);
    MM::PauseGameEventList.Subscribe(this, &TutorialManager::OnPause);
    MM::UnPauseGameEventList.Subscribe(this, &TutorialManager::OnUnPause);
    // OnDestroy can run on an object whose Start never did, so this flag records that there are
    // four hub subscriptions to undo.
    m_subscribed = true;
    // Awake has already restored the saved state, so this comparison sees the resumed step. It
    // depends on the enumerators' order, and a later state doesn't load the voice lines.
    if (auto* audio = AudioController::Instance(); audio && m_currentState <= S6_LOADOUT_MSG)
        audio->LoadFtueVO();
}

void TutorialManager::OnDestroy() {
    engine::SceneManager::sceneLoaded.Unsubscribe(this, &TutorialManager::OnSceneLoaded);
    // Let go of the popup first: it goes with the manager and has nothing to show again.
    if (auto* popup = std::exchange(FTUEPOpUp, nullptr).get()) engine::Object::Destroy(popup->gameObject());
    engine::Debug::LogWarning("Destoy Tutorialmanager=" + gameObject()->name());
    if (m_subscribed) {
        MM::SceneObjectDiedEventList.Unsubscribe(this, &TutorialManager::SceneObjectsKilled);
        MM::TutorialProgressionEventList.Unsubscribe(this, &TutorialManager::OnTutorialProgression);
        MM::PauseGameEventList.Unsubscribe(this, &TutorialManager::OnPause);
        MM::UnPauseGameEventList.Unsubscribe(this, &TutorialManager::OnUnPause);
    }
}

void TutorialManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    // The loading scene passes by on the way to every level; the first real scene is what counts.
    if (m_isLevelLoaded || IsMenuLoadScene(scene.name())) return;
    // Signed in to a backend, the menu opens before the tutorial's first level: that level's load is the
    // one that starts the tutorial, so another scene does not use up the first load.
    if (m_currentState == PVP_LEVEL_1 && !CurrentStatehandler()->SceneToLoad.empty() &&
        scene.name() != CurrentStatehandler()->SceneToLoad)
        return;
    // Set once the first relevant scene has loaded; later loads then return at the top of this
    // handler.
    m_isLevelLoaded = true;
    engine::Debug::Log("currentIndex = " + std::to_string(currentIndex) + " currentstate " +
                       StateText(m_currentState));
    // The popup waits 0.2 seconds after the level loads. SetTutorialPopUp is called by name,
    // through its registration at the end of the file.
    if (scene.name() == CurrentStatehandler()->SceneToLoad && m_currentState == PVP_LEVEL_1)
        Invoke("SetTutorialPopUp", 0.2f);
}

void TutorialManager::OnPause() {
    // Pausing hides the popup object without closing it, so its contents are still there when the
    // game resumes.
    if (FTUEPOpUp) FTUEPOpUp->gameObject()->SetActive(false);
}

void TutorialManager::OnUnPause() {
    if (FTUEPOpUp) FTUEPOpUp->gameObject()->SetActive(true);
}

void TutorialManager::Update() {
    if (!missions::PrimaryPointerDown()) return;
    TutorialState target = NONE;
    // Everything up to CINE_SHOW_INDICATORS counts as the intro, so the order of the enumerators
    // matters here. The two command-centre states skip to VICTORY_2 instead, and in other states a
    // tap is ignored.
    if (m_currentState <= CINE_SHOW_INDICATORS)
        target = CINE_SHOW_INDICATORS;
    else if (m_currentState == CINE_COMMANDCENTER_DESC_1 || m_currentState == CINE_COMMANDCENTER_DESC_2)
        target = VICTORY_2;
    if (target == NONE) return;
    // Skipping takes two taps: the first shows the skip message, and a tap while that message is
    // visible performs the skip.
    if (CanSkipIntro())
        SkipIntro(target);
    else
        ShowSkipMessage();
}

// ---- queries ----

TutorialManager::TutorialSection* TutorialManager::GetCurrentStep() {
    // Null means that the index lies outside the list, for example when no steps are set up.
    // Callers use it as their range check.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(tutorialSteps.size())) return nullptr;
    return &tutorialSteps[currentIndex];
}

int TutorialManager::CurrentStateVisits() {
    const auto* step = GetCurrentStep();
    return step ? step->visitCount : 0;
}

int TutorialManager::GetStepIndex(TutorialState state) const {
    // The first step with the state wins, so a state listed twice can be reached by index but not
    // by this search.
    for (int i = 0; i < static_cast<int>(tutorialSteps.size()); ++i)
        if (tutorialSteps[i].state == state) return i;
    return -1;
}

int TutorialManager::GetStateVisits(TutorialState state) const {
    const int index = GetStepIndex(state);
    // An unknown state gives -1, which keeps it apart from a step that exists but has 0 visits.
    return index < 0 ? -1 : tutorialSteps[index].visitCount;
}

int TutorialManager::FtueBaseVisitCount() const {
    int sum = 0;
    for (auto s : {S7_SHOW_CARRIER_MSG, S7_SHOW_SHIELD_MSG, S7_SHOW_DESTROYER_MSG, S7_SHOW_ECONOMY_MSG})
        sum += GetStateVisits(s);
    return sum;
}

engine::GameObject* TutorialManager::GetCurrentCTA() const {
    return m_SpawnedCTAs.empty() ? nullptr : m_SpawnedCTAs.front().get();
}

bool TutorialManager::CanSkipIntro() const {
    // The skip message's visibility serves as the memory of the first tap; no separate flag is
    // kept.
    return FTUEPOpUp && FTUEPOpUp->m_TapToSkipIntro && FTUEPOpUp->m_TapToSkipIntro->activeSelf();
}

bool TutorialManager::IsPopUpExistsInList(const std::string& popupName) const {
    auto* popups = PopupController::Instance();
    if (!popups) return false;
    return std::any_of(popups->m_Popups.begin(), popups->m_Popups.end(),
                       [&](const auto& p) { return p && p->name() == popupName; });
}

// ---- state changes ----

void TutorialManager::SetState(TutorialState state) {
    // Updates the manager and its current checkpoint record in memory. The player's saved record
    // changes only where the code writes to it, as GoToState and SaveNextCheckPoint do.
    m_currentState = state;
    CurrentStatehandler()->state = state;
}

void TutorialManager::EventTrigged() {
    // The last step has no successor. With 10 steps, index 8 can still advance to 9, and a call at
    // index 9 only logs.
    if (currentIndex >= static_cast<int>(tutorialSteps.size()) - 1) {
        engine::Debug::Log("Tutorial is COMPLETED");
        return;
    }
    const int from = currentIndex;
    // Counts a visit for the step being left. GoToState differs, since it counts the step being
    // entered.
    ++tutorialSteps[currentIndex].visitCount;
    ++currentIndex;
    // Reads `currentIndex`, so it must come after the increment. The popup and markers are
    // refreshed before the state changes.
    ShowStep();
    SetState(tutorialSteps[currentIndex].state);
    if (m_currentState == PVE_ENDS) {
        // Reaching PVE_ENDS finishes the tutorial at once: this step and those after it are
        // counted as visited, and the state becomes TUTORIAL_COMPLETED while the index stays on
        // the PVE_ENDS step. The flags go into the player data, and no save is requested here.
        for (int i = currentIndex; i < static_cast<int>(tutorialSteps.size()); ++i)
            ++tutorialSteps[i].visitCount;
        SetState(TUTORIAL_COMPLETED);
        if (auto player = Player()) {
            player->m_tutorialCompleted = true;
            player->m_isPvpFtueVisited = true;
            player->m_isBaseVisited = true;
        }
    }
    // The event carries no argument and OnTutorialProgression reads the current state, so SetState
    // has to come first. After PVE_ENDS it therefore sees TUTORIAL_COMPLETED.
    MM::TutorialProgressionEvent();
    if (tutorialSteps[currentIndex].state == CINE_COMMANDCENTER_DESC_1)
        if (auto* audio = AudioController::Instance()) audio->PlayMusic("winendvo_Music", false);
    engine::Debug::Log("Changing state from " + StateText(tutorialSteps[from].state) + " to " +
                       StateText(tutorialSteps[currentIndex].state));
}

void TutorialManager::GoToState(TutorialState state, bool updatePopup, bool saveState) {
    const int index = GetStepIndex(state);
    // The manager goes at the end of the frame; the jump itself runs first.
    if (index < 0) {
        // Completion ends the manager even if the list has no such step; any other unknown state
        // is ignored.
        if (state == TUTORIAL_COMPLETED) Destroy(gameObject());
        return;
    }
    // Steps that are jumped over keep their visit counts. From index 2 to index 6, only step 6
    // gains a visit.
    ++tutorialSteps[index].visitCount;
    currentIndex = index;
    if (updatePopup) ShowStep();
    SetState(state);
    // The start index is kept next to the state because the checkpoint code compares both.
    CurrentStatehandler()->stateStartindex = index;
    if (saveState) {
        // Both parts of the saved record are set before the save, so a restart gets a state and an
        // index that belong together.
        if (auto player = Player(); player && player->m_currentFtueState) {
            player->m_currentFtueState->state = state;
            player->m_currentFtueState->stateStartindex = index;
        }
        SaveTutorialPart();
    }
    MM::TutorialProgressionEvent();
    engine::Debug::Log(std::to_string(tutorialSteps[index].visitCount) + " Going to state directly " +
                       StateText(state) + " " + StateText(tutorialSteps[index].state));
    // Destroyed after the progression event, whose handler still needs this manager and its state.
    if (state == TUTORIAL_COMPLETED && TutorialManager::Get() == this) Destroy(gameObject());
}

void TutorialManager::SaveNextCheckPoint() {
    for (const auto& record : TutorialSectionstateHandler) {
        // Saves only when a record matches both the index and the state of the current step. With
        // records at steps 0 and 5, a call at step 3 saves nothing, and a restart resumes from
        // what was saved before.
        if (record.stateStartindex != currentIndex || !GetCurrentStep() ||
            record.state != GetCurrentStep()->state)
            continue;
        engine::Debug::Log(std::to_string(currentIndex) + " Saving Checkpoint " + StateText(record.state));
        if (auto player = Player(); player && player->m_currentFtueState) {
            player->m_currentFtueState->state = GetCurrentStep()->state;
            player->m_currentFtueState->stateStartindex = currentIndex;
        }
        SaveTutorialPart();
    }
}

bool TutorialManager::IncrementAndcheckTutorialSceneToLoad(bool resuming) {
    if (TutorialSectionstateHandler.empty()) return false;
    const FTUEStateHandler* record = nullptr;
    for (const auto& r : TutorialSectionstateHandler) {
        engine::Debug::Log("checkpoint " + std::to_string(r.stateStartindex) + " against index " +
                           std::to_string(currentIndex));
        // The first record that starts at the current index is used. Without one there is no
        // checkpoint here, and `checkPoint` keeps its former value.
        if (r.stateStartindex == currentIndex) {
            record = &r;
            break;
        }
    }
    if (!record) return false;
    checkPoint = record->state;
    auto player = Player();
    // Read before any step change. The saved state can lag behind the current one, and the choices
    // below go by the saved one, falling back to the current state when there is no player record.
    const TutorialState saved =
        player && player->m_currentFtueState ? player->m_currentFtueState->state : m_currentState;
    const std::string loaded = engine::SceneManager::GetActiveScene().name();
    // When resuming, the scene is loaded even if it is already active; otherwise only a different
    // scene causes a load.
    if (!record->SceneToLoad.empty() && (resuming || record->SceneToLoad != loaded)) {
        // The screen to open is set before the load starts, so it is in place when the new scene
        // comes up.
        if (saved == S3_REWARD_3_CONSUMABLE || saved == S3_HOMESCREEN_MSG_2 || saved == S4_REWARD_4)
            ForceScreen("UGUIMapScreen");
        if (saved == S5_REWARDS_5 && DataSaveUtility::Instance().GetBool("toShownPvpUnlockedCTA"))
            ForceScreen("UGUIMapScreen");
        // Copied before the step change, so the load below uses the scene of the checkpoint that
        // was found, whatever EventTrigged does to the records.
        const std::string scene = record->SceneToLoad;
        // Normally the tutorial moves on one step as it leaves for the scene; from S6_REWARD_6 it
        // stays on its step.
        if (saved != S6_REWARD_6) EventTrigged();
        LoadThroughLoadingScene(scene);
        return true;
    }
    engine::Debug::Log(loaded + " scene to load " + record->SceneToLoad);
    // S4_REWARD_4 moves on even though no scene has to be loaded. The result is still false,
    // because it reports a load and not a step change.
    if (saved == S4_REWARD_4) EventTrigged();
    return false;
}

void TutorialManager::LoadFromTutorialScene() {
    engine::Debug::Log("KVPLUGIN_LoadFromTutorialScene");
    for (int i = 0; i < static_cast<int>(TutorialSectionstateHandler.size()); ++i) {
        const auto& record = TutorialSectionstateHandler[i];
        // Goes by `checkPoint`, which was set when the state was restored or a checkpoint was
        // reached, and skips records without a scene.
        if (record.state != checkPoint || record.SceneToLoad.empty()) continue;
        record.LoadScene();
        engine::Debug::Log("LoadFromTutorialScene " + StateText(record.state));
        // Selects the record before SetState runs. `currentIndex` is left alone, so this restores
        // the scene and state but not the step.
        m_statehandlerIndex = i;
        SetState(record.state);
        return;
    }
    engine::Debug::Log("KVPLUGIN_LoadFromTutorialScene_end");
}

void TutorialManager::LoadCurrentState() {
    auto player = Player();
    // Without a saved record, the manager keeps the state and index it already has.
    if (player && player->m_currentFtueState) LoadCurrentState(*player->m_currentFtueState);
}

void TutorialManager::LoadCurrentState(const FTUEStateHandler& saved) {
    SetState(saved.state);
    // The restored state also becomes the checkpoint, so LoadFromTutorialScene can find its scene
    // before another checkpoint is reached.
    checkPoint = saved.state;
    currentIndex = saved.stateStartindex;
    KVUtils::Diagnostics::Debug::Log("KVPLUGIN_Loading CurrentState " + StateText(saved.state) +
                                     " currentIndex " + std::to_string(saved.stateStartindex));
}

void TutorialManager::SaveCurrentState() {
    // Puts the player's record back to PVP_LEVEL_1 at index 0, whatever step is current, and
    // requests no save itself.
    if (auto player = Player(); player && player->m_currentFtueState) {
        player->m_currentFtueState->state = PVP_LEVEL_1;
        player->m_currentFtueState->stateStartindex = 0;
    }
}

void TutorialManager::SendKVA(const std::string& eventName, const std::string& param0,
                              const std::string& param10, const std::string& currencyID,
                              const std::string& currencyAmount, const std::string& accountBalance) {
    KVAEvent event;
    event.EventName = eventName;
    event.Param_0 = param0;
    event.Param_10 = param10;
    event.currencyID = currencyID;
    event.currencyAmount = currencyAmount;
    event.accountBalance = accountBalance;
    engine::Debug::Log("Tutorial analytics " + eventName + " " + param0);
    event.SendEvent();
}

// ---- popup and markers ----

bool TutorialManager::OpenPopup() {
    auto* popups = PopupController::Instance();
    if (!popups) {
        // The popup controller may not exist yet in a scene that has just loaded. The retry shows
        // whatever step is current half a second later, and false tells the caller not to touch
        // the popup now.
        Invoke("SetTutorialPopUp", 0.5f);
        return false;
    }
    if (FTUEPOpUp) return true;
    auto* canvas = engine::GameObject::Find("Canvas");
    // The templates must be in the controller's list before ActivatePopup is called. The name
    // check keeps a second opening, for example after a scene change, from adding them twice.
    for (const auto& templ : tutorialPopUp)
        if (templ && !IsPopUpExistsInList(templ->name())) popups->m_Popups.push_back(templ);
    auto* opened = popups->ActivatePopup(PopupController::kTutorialPopup, canvas, SlideFrom::RIGHTSIDE);
    FTUEPOpUp = opened ? opened->GetComponent<FTUETutorialPopUp>() : nullptr;
    if (!FTUEPOpUp) engine::Debug::LogError("TutorialManager: no tutorial popup \"FTUETutorialPopUp\"");
    return FTUEPOpUp != nullptr;
}

void TutorialManager::ShowStep() {
    SetTutorialPopUp();
}

void TutorialManager::SetTutorialPopUp() {
    auto* step = GetCurrentStep();
    if (!step) return;
    if (!OpenPopup()) return;
    // Left empty for a step that doesn't change by itself; such a step waits for EventTrigged or
    // GoToState. An AutoChange step gets a callback that starts its delay.
    std::function<void()> done;
    if (step->nextTutorialTriggerType == TutorialSection::NextTriggerType::AutoChange)
        done = [this] { AutoChangeNextState(); };
    FTUEPOpUp->SetPopupInfo(*step, std::move(done));
    RefreshCTAs(*step);
}

void TutorialManager::CustomTutorialPopup(const std::string& text, std::function<void()> onComplete,
                                          bool tapToContinue, int pivotX, int pivotY, float posX, float posY,
                                          float sizeX, float sizeY, bool characterOnRight) {
    if (!OpenPopup()) return;
    FTUEPOpUp->SetPopupInfo(text, std::move(onComplete), tapToContinue, pivotX, pivotY, posX, posY, sizeX,
                            sizeY, characterOnRight);
}

void TutorialManager::AutoChangeNextState() {
    const auto* step = GetCurrentStep();
    // The delay is read from the step that is current when the callback runs. With no current step
    // the change is requested with a delay of 0.
    Invoke("SetNextState", step ? step->autoChangeDelay : 0.0f);
}

void TutorialManager::ArrowIndicator() {
    if (FTUEPOpUp) FTUEPOpUp->ArrowIndicators();
}

void TutorialManager::ClearCTAs() {
    // A marker may already have been destroyed along with its parent or scene, so each reference
    // is tested before the list is emptied.
    for (auto& marker : m_SpawnedCTAs)
        if (marker) Destroy(marker.get());
    m_SpawnedCTAs.clear();
}

void TutorialManager::RefreshCTAs() {
    if (auto* step = GetCurrentStep()) RefreshCTAs(*step);
}

void TutorialManager::RefreshCTAs(const TutorialSection& step) {
    ClearCTAs();
    // The old markers are already cleared, and no new ones are made in a loading scene, where they
    // would be lost with the scene change.
    if (IsMenuLoadScene(engine::SceneManager::GetActiveScene().name())) return;
    auto* canvas = engine::GameObject::FindWithTag("Canvas");
    engine::Debug::Log(" Refresing CTA " + std::to_string(step.m_CTAList.size()) + " at " +
                       StateText(step.state));
    for (const auto& entry : step.m_CTAList) {
        // An entry's own template takes precedence over the shared one; with neither, the entry is
        // skipped.
        auto* templ = entry.m_SpecificCTA ? entry.m_SpecificCTA.get() : m_CTATemplate.get();
        if (!templ) continue;
        auto* marker = engine::Instantiate(templ);
        marker->SetName(entry.m_CTAName + "_CTA");
        m_SpawnedCTAs.push_back(marker);
        engine::Debug::Log("Spawning CTA after refreshing " + marker->name());
        // A positive delay hides the marker and shows it after that many seconds. Exactly -1 hides
        // it with no timer, so other code has to show it. With 0 it keeps the template's active
        // state.
        if (entry.m_Delay > 0.0f) {
            marker->SetActive(false);
            StartCoroutine(EnableAfterDuration(marker, entry.m_Delay));
        } else if (entry.m_Delay == -1.0f) {
            marker->SetActive(false);
        }
        if (auto* rect = marker->GetComponent<engine::RectTransform>()) {
            // Maps the pivot setting to a fraction of the parent: 0 gives 0, 1 gives 0.5 and 2
            // gives 1. Using one point for both anchors and the pivot means the position is
            // measured from that point and the size doesn't stretch with the parent.
            const engine::Vector2 anchor(static_cast<int>(entry.m_PivotX) * 0.5f,
                                         static_cast<int>(entry.m_PivotY) * 0.5f);
            rect->SetAnchorMin(anchor);
            rect->SetAnchorMax(anchor);
            rect->SetPivot(anchor);
            rect->SetAnchoredPosition(entry.m_Position);
        }
        if (entry.m_Parent.empty()) {
            // Passing false keeps the marker's local layout instead of its world position, so the
            // anchored position set above still applies.
            if (canvas) marker->transform()->SetParent(canvas->transform(), false);
        } else {
            // A named parent may not exist yet, so a coroutine looks for it. A delay of 0 or -1
            // makes it search frame by frame.
            StartCoroutine(FindAndSetParent(marker, entry.m_Parent, entry.m_Delay));
        }
        marker->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, entry.m_Rotation));
        if (auto* popups = PopupController::Instance(); popups && !popups->popUpHistory.empty()) {
            auto* top = popups->popUpHistory.back().get();
            // An OK popup on top must not be covered by the marker. If the popup is at sibling
            // index 4, the marker is placed at 3 and is drawn before it. This applies only when
            // both share a parent.
            if (top && top->GetComponent<OKPopup>() &&
                top->transform()->parent() == marker->transform()->parent())
                marker->transform()->SetSiblingIndex(top->transform()->GetSiblingIndex() - 1);
        }
    }
}

engine::Routine TutorialManager::EnableAfterDuration(engine::Ref<engine::GameObject> marker, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The step may have changed during the wait and its markers been destroyed.
    if (!marker) co_return;
    // Moved to the end of its siblings so that it is drawn over them when it appears.
    marker->transform()->SetAsLastSibling();
    marker->SetActive(true);
}

engine::Routine TutorialManager::FindAndSetParent(engine::Ref<engine::GameObject> marker, std::string name,
                                                  float seconds) {
    if (seconds > 0.0f) {
        co_await engine::WaitForSeconds(seconds);
        // After a positive delay there is a single lookup; if the parent is missing then, the
        // marker stays where it is. Without a delay, the loop below keeps looking.
        auto* parent = engine::GameObject::Find(name);
        if (parent && marker) marker->transform()->SetParent(parent->transform(), false);
        co_return;
    }
    engine::GameObject* parent = engine::GameObject::Find(name);
    while (!parent) {
        co_await engine::NextFrame{};
        // Ends the search once the marker is gone; otherwise a parent that never appears would
        // keep this routine running after the step has passed.
        if (!marker) co_return;
        parent = engine::GameObject::Find(name);
    }
    if (marker) marker->transform()->SetParent(parent->transform(), false);
}

engine::Routine TutorialManager::ChangeTutorialPopupIndex() {
    // The short wait lets the popup opened in the same step take its place first; the tutorial
    // popup is then moved in front of it.
    co_await engine::WaitForSeconds(0.2f);
    if (FTUEPOpUp) FTUEPOpUp->transform()->SetAsLastSibling();
}

void TutorialManager::PlayText(engine::Text* text, const std::string& message) {
    if (!text) return;
    // TypeText appends to whatever the label holds, so the label has to be emptied first.
    text->SetText("");
    StartCoroutine(TypeText(text, message));
}

// The message is taken by value because the routine goes on after its caller has returned, when a
// reference could point to a dead string.
engine::Routine TutorialManager::TypeText(engine::Ref<engine::Text> text, std::string message) {
    m_IsTyping = true;
    for (char c : message) {
        if (!text) break;
        text->SetText(text->text() + c);
        // The wait follows each character, the last one included: 20 characters with a delay of
        // 0.05 take about a second.
        co_await engine::WaitForSeconds(typewritingdelay);
    }
    // The typing flag stays set for one more frame after the loop, also when the label vanished
    // partway through.
    co_await engine::NextFrame{};
    m_IsTyping = false;
}

engine::Routine TutorialManager::CheckAndChangeState() {
    for (;;) {
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        // Looks for the words as substrings, so a longer scene name that contains "loading" also
        // keeps it waiting. The step advances only once a proper scene is active.
        if (scene.find("loading") == std::string::npos && scene.find("bootstrap") == std::string::npos) break;
        engine::Debug::Log("Still in " + scene);
        co_await engine::NextFrame{};
    }
    EventTrigged();
    engine::Debug::Log("Loading done " + engine::SceneManager::GetActiveScene().name());
}

engine::Routine TutorialManager::ChangeState() {
    // Puts the change off to the end of the frame, so code still running in this frame sees the
    // old state.
    co_await engine::WaitForEndOfFrame{};
    EventTrigged();
    engine::Debug::Log("To State " + StateText(m_currentState));
}

// ---- intro skip ----

void TutorialManager::ShowSkipMessage() {
    if (FTUEPOpUp && FTUEPOpUp->m_TapToSkipIntro) FTUEPOpUp->m_TapToSkipIntro->SetActive(true);
}

void TutorialManager::SkipIntro(TutorialState toState) {
    // The voice line is skipped only if the audio dictionary has an entry for the target state.
    if (auto* audio = AudioController::Instance(); audio && audio->FtueVOAudioDict.count(toState))
        audio->SkipFtueVo(toState);
    engine::Debug::LogWarning("skip intro called TutorialManager.Get.CurrentState()  " +
                              StateText(m_currentState) + " toState " + StateText(toState));
    // Reports by the current state, so it must run before the skip event, whose listeners may
    // change that state.
    CheckForTutorialSkipKVA();
    MM::SkipIntroEvent(toState);
    // Hiding the message resets the two-tap rule: the next skip again needs a tap to show it
    // first.
    if (FTUEPOpUp && FTUEPOpUp->m_TapToSkipIntro) FTUEPOpUp->m_TapToSkipIntro->SetActive(false);
}

void TutorialManager::CheckForTutorialSkipKVA() {
    // The analytics step and the log line of skipping a state's video; other states report no skip.
    struct SkipStep {
        TutorialState state;
        const char* event;
        const char* param;
        const char* line;
    };
    static constexpr SkipStep kSkipSteps[] = {
        {PVP_LEVEL_1, "FTUE_1", "Video_1_Skip", "video 1 skip"},
        {CINE_START, "FTUE_1", "Video_1_Skip", "video 1 skip"},
        {CINE_CARRIER, "FTUE_1", "Video_2_Skip", "video 2 skip"},
        {CINE_ATTACK_DESC, "FTUE_1", "Video_3_Skip", "video 3 skip"},
        {CINE_SYSTEM_CHECK, "FTUE_1", "Video_4_Skip", "video 4 skip"},
        {CINE_SHOW_INDICATORS, "FTUE_1", "Video_5_Skip", "video 5 skip"},
        {CINE_COMMANDCENTER_DESC_1, "FTUE_2", "Video_8_Skip", "video 8 skip"},
    };
    for (const auto& step : kSkipSteps)
        if (step.state == m_currentState) {
            engine::Debug::LogError(step.line);
            SendKVA(step.event, step.param);
            return;
        }
}

void TutorialManager::Suicide() {
    Destroy(gameObject());
}

// ---- hub reactions ----

void TutorialManager::SceneObjectsKilled(engine::GameObject* dead, engine::GameObject*) {
    // Once the tutorial is complete, the next death reported in a scene removes the manager.
    if (m_currentState == TUTORIAL_COMPLETED) {
        Destroy(gameObject());
        return;
    }
    if (m_currentState != SHIELD_DESC && m_currentState != TAKEDOWN_AIRCRAFTS) return;
    auto* type = dead ? dead->GetComponent<TypeInfoScript>() : nullptr;
    if (!type) return;
    // Each of the two fight steps counts one unit type, a shield ship or helicopters; other deaths
    // leave the counter alone.
    const auto wanted =
        m_currentState == SHIELD_DESC ? TypeInfoScript::UnitType::ShieldShip : TypeInfoScript::UnitType::Heli;
    if (type->m_UnitType != wanted) return;
    // The goal is set by OnTutorialProgression on entering the step. With a goal of 2, the first
    // kill makes 1 and returns, and the second makes 2 and goes on.
    if (++m_UnitsKilled < m_UnitsToKill) return;
    if (auto* gm = GlobalManager::Get()) gm->m_isPVEMissionWon = true;
    // Sent before EventTrigged, which replaces the state that this test reads.
    if (m_currentState == SHIELD_DESC) SendKVA("FTUE_1", "Shieldship_Destroy");
    EventTrigged();
}

void TutorialManager::OnTutorialProgression() {
    // The analytics step a state reports on entry; one with a flag (the "Tap_Mission" steps) reports once.
    struct EntryStep {
        TutorialState state;
        const char* event;
        const char* param;
        // Points to the manager's flag for steps that report once; null means that the step
        // reports on each progression event.
        bool TutorialManager::*sentOnce = nullptr;
    };
    static constexpr EntryStep kEntrySteps[] = {
        {PVP_LEVEL_1, "FTUE_1", "Video_1_Start"},
        {CINE_START, "FTUE_1", "Video_1_Start"},
        {CINE_CARRIER, "FTUE_1", "Video_2_Start"},
        {CINE_ATTACK_ALERT, "FTUE_1", "Video_3_Start"},
        {CINE_SYSTEM_CHECK, "FTUE_1", "Video_4_Start"},
        {CINE_SHOW_INDICATORS, "FTUE_1", "Video_5_Start"},
        {CINE_ENABLE_SHIELD, "FTUE_1", "Video_6_Start"},
        {SWITCH_VEHICLE, "FTUE_2", "Vehicle_Switch"},
        {MISSILE_EVADED, "FTUE_2", "Destroy_Flares"},
        {SHIP_RETAKEN, "FTUE_2", "Target_Destroy"},
        {CINE_COMMANDCENTER_DESC_1, "FTUE_2", "Video_8_Start"},
        {REWARD_2_VEHICLE_1_DESC_1, "FTUE_2", "Vehicle_Rewards_1"},
        {REWARD_2_VEHICLE_2_DESC_2, "FTUE_2", "Vehicle_Rewards_2"},
        {S3_GO_TO_HOMESCREEN, "FTUE_2", "Continue_Button"},
        {S3_GO_TO_MAPSCREEN, "FTUE_2", "Campaign"},
        {S3_MAPSCREEN_MSG_2, "FTUE_2", "Tap_to_Continue"},
        {S3_GO_TO_MISSION, "FTUE_2", "Tap_Mission", &TutorialManager::m_ftue2KVATapMissionSent},
        {S4_MAPSCREEN_MSG_1_HIDE, "FTUE_3", "Tap_Mission", &TutorialManager::m_ftue3KVATapMissionSent},
        {S4_CONSUMABLE_SELECTED, "FTUE_4", "Select_Airstrike"},
        {S5_GO_TO_MAPSCREEN, "FTUE_4", "Tap_to_Continue"},
        {S5_LOADOUT_ARROW, "FTUE_4", "Tap_Mission", &TutorialManager::m_ftue4KVATapMissionSent},
    };
    // Kept in a local because calls below, such as the mission-end event, may change the current
    // state while this entry is still being handled.
    const TutorialState state = m_currentState;
    for (const auto& step : kEntrySteps) {
        if (step.state != state) continue;
        if (!step.sentOnce || !(this->*step.sentOnce)) SendKVA(step.event, step.param);
        if (step.sentOnce) this->*step.sentOnce = true;
        break;
    }
    switch (state) {
        case SHIELD_DESC:
            // The counter starts afresh with the step, so kills from an earlier fight don't count
            // towards this one.
            m_UnitsKilled = 0;
            m_UnitsToKill = 1;
            break;
        case VICTORY_1:
        case VICTORY_2:
            // The mission is ended as completed before the popup is closed; both victory states do
            // the same.
            MM::MissionEndEvent(MissionManagerScript::MissionState::Completed);
            if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
            break;
        case TAKEDOWN_AIRCRAFTS:
            m_UnitsKilled = 0;
            m_UnitsToKill = 2;
            break;
        case S5_PURCHASE_POPUP:
            // Each progression event in this step pays the gift; in play only the entry raises one. The
            // checkpoint lies before the step, so a restart replays the entry: a gift an earlier run paid
            // (saved in the same commit as the premium) is not paid again.
            if (auto* gm = GlobalManager::Get()) {
                auto data = Player();
                // In a first run the saved flag is false, so the gift is paid. After a restart the
                // flag is true while `m_purchaseGiftMet` is still false, so it is held back.
                const bool paidEarlier = data && data->m_purchaseGiftPaid && !m_purchaseGiftMet;
                m_purchaseGiftMet = true;
                if (paidEarlier) {
                    engine::Debug::Log("tutorial: the purchase gift was paid before the restart");
                } else {
                    // Marked as paid before the currency is added, so a save made by that call
                    // already contains the mark.
                    if (data) data->m_purchaseGiftPaid = true;
                    gm->AddCurrency(CurrencyHolder(0, 2, 0));
                }
            }
            StartCoroutine(ChangeTutorialPopupIndex());
            break;
        case S6_LOADOUT_MSG:
        case S6_FIND_MATCH:
            if (FTUEPOpUp) {
                // The two information panels are shown for S6_LOADOUT_MSG and hidden again for
                // S6_FIND_MATCH.
                if (FTUEPOpUp->m_InformationContainer1)
                    FTUEPOpUp->m_InformationContainer1->SetActive(state == S6_LOADOUT_MSG);
                if (FTUEPOpUp->m_InformationContainer2)
                    FTUEPOpUp->m_InformationContainer2->SetActive(state == S6_LOADOUT_MSG);
            }
            break;
        case TUTORIAL_COMPLETED:
            if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
            break;
        default:
            break;
    }
    if (auto* audio = AudioController::Instance()) {
        audio->PlayFTUEVo(state);
        // From S3_HOMESCREEN_MSG_1 on, the voice lines are released after the play call. The
        // comparison depends on the enumerators' order.
        if (state >= S3_HOMESCREEN_MSG_1) audio->ClearFtueVo();
    }
}

// Invoke finds methods by these strings, so SetTutorialPopUp and SetNextState must stay registered
// under the names used in the calls above. The field names likewise have to match the scene data.
ENGINE_COMPONENT(TutorialManager) {
    type.Field("m_CTATemplate", &TutorialManager::m_CTATemplate)
        .Field("typewritingdelay", &TutorialManager::typewritingdelay)
        .Field("tutorialPopUp", &TutorialManager::tutorialPopUp)
        .Field("tutorialSteps", &TutorialManager::tutorialSteps)
        .Field("TutorialSectionstateHandler", &TutorialManager::TutorialSectionstateHandler)
        .Method("SetTutorialPopUp", &TutorialManager::SetTutorialPopUp)
        .Method("SetNextState", &TutorialManager::SetNextState)
        .Method("EventTrigged", &TutorialManager::EventTrigged);
}
