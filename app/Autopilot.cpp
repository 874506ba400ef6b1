/*
 * Walks the game along a table of steps, looking at the current one at a fixed interval: a met
 * goal moves on, an overrun bound ends the run, and otherwise the step's input is given again. The
 * table grows while it runs. A step that has to decide leaves a function in m_fork, and Frame
 * calls it once the step is over to append what follows. Scene loads are collected by an event
 * handler and used up through a cursor, so steps that wait for scenes must stand in the order in
 * which the scenes load.
 */
#include "Autopilot.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "AutopilotShared.h"
#include "TutorialStateNames.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "missions/CinematicController.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"

using namespace autopilot;

namespace autopilot {

// A level is whatever is not one of these four scenes. A new menu or loading scene has to be added
// here, or it counts as a level too.
bool InLevel() {
    const std::string scene = Autopilot::SceneName();
    return scene != "MainUI" && scene != "loading" && scene != "bootstrap" && scene != "AndroidPermission";
}

bool WaitedFor(double& since, double seconds) {
    const double now = engine::Time::unscaledTime();
    if (since < 0) since = now;
    return now - since >= seconds;
}

}  // namespace autopilot

// The match is exact and case-sensitive. Fight has no name here, so it can only be chosen by
// passing the enum value.
std::optional<Autopilot::Road> Autopilot::RoadNamed(const std::string& name) {
    if (name == "campaign") return Road::Campaign;
    if (name == "pvp-attack") return Road::PvPAttack;
    if (name == "pvp-defend") return Road::PvPDefend;
    if (name == "menu") return Road::Menu;
    return std::nullopt;
}

Autopilot::Autopilot(double boundScale, Road road)
    : m_stepStart(engine::Time::unscaledTime()), m_boundScale(boundScale), m_roadKind(road) {
    // The scene already active was loaded before the subscription below, so it is entered by hand;
    // a step waiting for it could otherwise miss it.
    m_scenesLoaded.push_back(SceneName());
    engine::SceneManager::sceneLoaded.Subscribe(this, &Autopilot::OnSceneLoaded);
    BuildRoad();
}

Autopilot::~Autopilot() {
    // The subscription was made with this object's address, so it has to end before the object
    // does.
    engine::SceneManager::sceneLoaded.Unsubscribe(this, &Autopilot::OnSceneLoaded);
}

void Autopilot::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    m_scenesLoaded.push_back(scene.name());
}

// Not a plain query: a hit moves the cursor past the scene found, so one load meets one goal, and
// scenes skipped on the way are gone as well. With the history bootstrap, MainUI, loading, MainUI
// and the cursor at 1, asking for loading sets the cursor to 3, and a following MainUI is met by
// the last entry, not the one at 1. A miss leaves the cursor alone.
bool Autopilot::SceneLoaded(const std::string& scene) {
    for (std::size_t i = m_sceneCursor; i < m_scenesLoaded.size(); ++i)
        if (m_scenesLoaded[i] == scene) {
            m_sceneCursor = i + 1;
            return true;
        }
    return false;
}

void Autopilot::Report(const std::string& line) const {
    std::printf("autopilot: %s\n", line.c_str());
}

// ---- inputs ----

bool Autopilot::Press(const std::string& path) {
    std::printf("autopilot: press %s\n", path.c_str());
    const bool pressed = engine::UIDriver::Press(path);
    if (!pressed) std::printf("autopilot:   nothing to press there\n");
    return pressed;
}

void Autopilot::Tap(engine::Vector2 point) {
    std::printf("autopilot: tap %.0f,%.0f\n", point.x, point.y);
    engine::InputDriver::TouchBegin(kTapFinger, point);
    engine::InputDriver::TouchEnd(kTapFinger);
}

void Autopilot::Back() {
    std::printf("autopilot: back key\n");
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
}

// On success the finger stays down until it is lifted under the same id, which is up to the
// caller. When the object has no centre on screen, nothing is touched or logged.
bool Autopilot::HoldOn(const std::string& path, int finger) {
    const auto centre = engine::UIDriver::ScreenCenter(path);
    if (!centre) return false;
    std::printf("autopilot: hold %s at %.0f,%.0f\n", path.c_str(), centre->x, centre->y);
    engine::InputDriver::TouchBegin(finger, *centre);
    return true;
}

void Autopilot::Lift(int finger) {
    std::printf("autopilot: lift finger %d\n", finger);
    engine::InputDriver::TouchEnd(finger);
}

// ---- what is on screen ----

std::string Autopilot::SceneName() {
    return engine::SceneManager::GetActiveScene().name();
}

// The newest entry that still exists and is active wins; closed popups may remain in the history.
// An empty result stands for no popup as well as for no controller. Names can end in "(Clone)",
// which is why callers compare only the beginning.
std::string Autopilot::TopPopup() {
    auto* popups = PopupController::Instance();
    if (!popups) return {};
    for (auto it = popups->popUpHistory.rbegin(); it != popups->popUpHistory.rend(); ++it)
        if (*it && (*it)->activeInHierarchy()) return (*it)->name();
    return {};
}

// Without a tutorial manager the state reads 0, which BuildRoad takes as not being in the
// tutorial.
int Autopilot::TutorialState() {
    auto* tutorial = TutorialManager::Get();
    return tutorial ? static_cast<int>(tutorial->CurrentState()) : 0;
}

bool Autopilot::Shown(const std::string& path) {
    auto* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
}

bool Autopilot::CinematicPlaying() {
    for (auto* cinematic : engine::FindObjectsOfType<CinematicController>())
        if (cinematic->m_IsPlaying) return true;
    return false;
}

// ActiveScreen is static, so it is read in the menu scene only; a value left from the menu cannot
// meet a screen goal during a level.
std::string Autopilot::Screen() {
    return SceneName() == "MainUI" ? Mainscript::ActiveScreen : std::string();
}

// Looks at the direct children only and returns the first one that is both active and switched on;
// a hidden icon does not count even if its toggle is on.
std::string Autopilot::FocusedMissionIcon() {
    auto* icons = engine::GameObject::Find(kIcons);
    if (!icons || !icons->activeInHierarchy()) return {};
    for (int i = 0; i < icons->transform()->childCount(); ++i) {
        auto* icon = icons->transform()->GetChild(i)->gameObject();
        auto* toggle = icon->GetComponent<engine::Toggle>();
        if (icon->activeInHierarchy() && toggle && toggle->isOn()) return icon->name();
    }
    return {};
}

// ---- the loop ----

void Autopilot::Frame() {
    const double now = engine::Time::unscaledTime();
    if (m_failed || Finished() || now < m_nextLook) return;
    // Set before any of the returns below, so every outcome of a look is followed by the same
    // pause.
    m_nextLook = now + kLookEvery;
    // The goal is tested before the bound, so one met at a late look still counts. It is called
    // once per look because testing can have effects, such as SceneLoaded moving its cursor.
    if (m_road[m_step].reached()) {
        const auto& step = m_road[m_step];
        // The reference points into m_road, which a fork may reallocate by appending steps, so it
        // is not used after this line.
        Report("step " + std::to_string(m_step + 1) + " '" + step.name + "' reached: " + step.goal);
        // The index moves on before the fork runs, so the appended steps come next. The fork is
        // emptied before it is called and therefore runs once.
        ++m_step;
        m_stepStart = now;
        // The fork's steps are added once no step of the table runs.
        if (m_fork) std::exchange(m_fork, {})();
        // Tested after the fork: when the third of three steps forks, m_step equals the table's
        // size until the new steps are in.
        if (Finished()) Report("the road is done");
        return;
    }
    const auto& step = m_road[m_step];
    // With a bound of 30 and a scale of 0.5, the step fails at the first look more than 15 s after
    // it started.
    if (now - m_stepStart > step.bound * m_boundScale) {
        const std::string popup = TopPopup();
        std::printf(
            "autopilot: step %zu '%s' missed its goal (%s) within %.1f s; on screen: scene '%s', screen "
            "'%s', "
            "popup '%s', tutorial state %d, mission %s\n",
            m_step + 1, step.name.c_str(), step.goal.c_str(), step.bound * m_boundScale, SceneName().c_str(),
            Screen().c_str(), popup.c_str(), TutorialState(),
            MissionManagerScript::MissionStateName(MissionManagerScript::GetMissionState()).c_str());
        // This stays set, so later frames return at the top and no further step is tried.
        m_failed = true;
        return;
    }
    // Runs at every look until the goal is met, so an act must bear being repeated. An empty
    // std::function would throw when called, hence the test.
    if (step.act) step.act();
}

void Autopilot::BuildRoad() {
    // The fight road is this single step: no start-up scenes are awaited and no fork is set.
    if (m_roadKind == Road::Fight) return AddFightSteps();
    AddBootSteps();
    // The road forks on the profile start-up loaded: a player in the tutorial plays it on from where it
    // stands, a player past it flies campaign missions from the map; a PvP road then plays on to PvP, the
    // menu road walks the menus.
    m_road.push_back({"road chosen",
                      "the first scene after start-up",
                      [this] {
                          std::string first;
                          // The order of this list decides, not the order of loading: if a
                          // tutorial scene and MainUI are both in the history, the tutorial scene
                          // is taken. Names that are not found leave the cursor in place.
                          for (const char* scene : {"TutorialScene1_NEW", "TutorialScene2", "MainUI"})
                              if (SceneLoaded(scene)) {
                                  first = scene;
                                  break;
                              }
                          if (first.empty()) return false;
                          // A start in a tutorial scene means the tutorial whatever the state. In
                          // MainUI it takes a state from 1 to just below PVE_ENDS.
                          const int state = TutorialState();
                          const bool tutorial =
                              first != "MainUI" || (state > 0 && state < TutorialManager::PVE_ENDS);
                          // Runs after this function has returned, so the locals are captured by
                          // value.
                          m_fork = [this, tutorial, first] {
                              // A start into the menu loads it again (through the loading scene too) once
                              // the sign-in chose a profile: the steps that wait for a load wait for one
                              // of their own.
                              if (first == "MainUI") m_sceneCursor = m_scenesLoaded.size();
                              if (tutorial) AddTutorialSteps();
                              if (m_roadKind == Road::Menu) {
                                  AddMenuRoadSteps();
                              } else if (m_roadKind == Road::Campaign) {
                                  AddCampaignMissionSteps(true);
                                  AddCampaignMissionSteps(false);
                              } else {
                                  // Only the two PvP roads get here, since the fight road left
                                  // BuildRoad at its top.
                                  AddStepsToPvP([this] {
                                      if (m_roadKind == Road::PvPAttack)
                                          AddPvPAttackSteps();
                                      else
                                          AddPvPDefendSteps();
                                  });
                              }
                          };
                          return true;
                      },
                      {},
                      30});
}

void Autopilot::PickUpAt(int state) {
    // Stores the index the next step will get, so it has to be called before that step is pushed.
    m_pickUps.emplace_back(m_road.size(), state);
}

void Autopilot::AddTutorialSteps() {
    // All the tutorial's steps are added first and the ones already played are cut from the front
    // afterwards. Called from a fork, this index is also the step about to run, so the cut removes
    // nothing that has run.
    const std::size_t first = m_road.size();
    m_pickUps.clear();
    AddFirstTutorialLevelSteps();
    // A restarted game stands at the checkpoint it saved last, or a little past it: the road goes on from
    // the last pick-up point that state has reached.
    const int state = TutorialState();
    // The loop goes on after a match, so the last fitting point wins. With first at 3, points at
    // steps 5 and 9 for states 20 and 40, and state 30, from becomes 5 and steps 3 and 4 are
    // dropped.
    std::size_t from = first;
    for (const auto& [step, at] : m_pickUps)
        if (at <= state) from = step;
    m_pickUps.clear();
    if (from == first) return;
    // Reported before the erase, which shifts the indices. A point recorded after the last step
    // equals the table's size and names no step; then the whole tutorial is cut.
    Report("the tutorial stands at " + TutorialStateName(state) + ": the road picks up at " +
           (from < m_road.size() ? "step '" + m_road[from].name + "'" : "its end"));
    m_road.erase(m_road.begin() + static_cast<std::ptrdiff_t>(first),
                 m_road.begin() + static_cast<std::ptrdiff_t>(from));
    // The scenes the start-up loaded to resume, once more after the sign-in, are behind this point.
    m_sceneCursor = m_scenesLoaded.size();
}

// Repeats itself through the fork: below the needed level it appends one campaign win and then
// this same check, so the table grows by one round at a time until the level is reached.
void Autopilot::AddStepsToPvP(std::function<void()> then) {
    // A mission's XP shows once its reward is paid: the level is read back on the map.
    m_road.push_back({"pvp level",
                      "the player's level read",
                      [this, then] {
                          auto* gm = GlobalManager::Get();
                          auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
                          // A missing manager, profile or data reads as level 0 and leads to the
                          // campaign mission.
                          const int level = data ? data->Level() : 0;
                          if (level >= kPvPLevel) {
                              Report("level " + std::to_string(level) + ": PvP is open");
                              m_fork = then;
                          } else {
                              Report("level " + std::to_string(level) + ": PvP opens at level " +
                                     std::to_string(kPvPLevel) + ", a campaign mission first");
                              m_fork = [this, then] {
                                  AddCampaignMissionSteps(true);
                                  AddStepsToPvP(then);
                              };
                          }
                          return true;
                      },
                      {},
                      10});
}

void Autopilot::AddBootSteps() {
    m_road.push_back({"start-up",
                      "scene 'AndroidPermission'",
                      [this] { return SceneLoaded("AndroidPermission"); },
                      {},
                      5});
    m_road.push_back({"bootstrap", "scene 'bootstrap'", [this] { return SceneLoaded("bootstrap"); }, {}, 30});
}

// Takes two presses over separate looks: the header button until the navigation popup is on top,
// then its campaign button. Already on the map, the goal is met without any press.
void Autopilot::AddCampaignMapStep(const std::string& leg) {
    // From the home screen through the navigation popup.
    m_road.push_back({leg + "campaign map", "screen UGUIMapScreen",
                      [] { return Screen() == "UGUIMapScreen"; },
                      [] {
                          if (TopPopup().rfind("GlobalNavigationPopup", 0) == 0)
                              Press("Canvas/Viewport/GlobalNavigationPopup(Clone)/Campaign");
                          else
                              Press("Canvas/Header/Navigation");
                      },
                      30});
}

void Autopilot::AddSettleStep(const std::string& leg) {
    // The replies to what the last screen sent land before the run ends.
    auto since = std::make_shared<double>(-1.0);
    m_road.push_back(
        {leg + "settled", "3 s on the last screen", [since] { return WaitedFor(*since, 3.0); }, {}, 10});
}

void Autopilot::AddFightSteps() {
    // A state left over from an earlier level does not count: the end is one after this fight began.
    auto begun = std::make_shared<bool>(false);
    m_road.push_back({"fight", "the mission ended",
                      [this, begun] {
                          const auto state = MissionManagerScript::GetMissionState();
                          if (state == State::InProgress) *begun = true;
                          // A leftover Completed is ignored until InProgress has been seen once.
                          // After that any other state ends the fight, won or lost.
                          if (!*begun || state == State::InProgress) return false;
                          // No later step on this road would let go of the controls, so it is done
                          // as the goal is met.
                          LiftFingers();
                          return true;
                      },
                      [this] { Fight(); }, 180});
}

// Only a win meets this goal; after a loss the step runs on into its bound.
void Autopilot::AddVictoryStep(const std::string& leg) {
    // As long as the fight step: clearing an area without a time limit takes a slow aim that long.
    m_road.push_back({leg + "victory", "mission state Completed",
                      [] { return MissionManagerScript::GetMissionState() == State::Completed; },
                      [this] { Fight(); }, 180});
}

void Autopilot::LeaveResultOverlay() {
    // Comes before the button test, so that controls held since the fight are released even while
    // the button is not up yet.
    LiftFingers();
    if (Shown("Canvas/ResultOverlay/Buttons/Proceed")) Press("Canvas/ResultOverlay/Buttons/Proceed");
}

bool Autopilot::PressResultNext() {
    for (const std::string view : {"PVEResult", "PVPResult"}) {
        const std::string next = kResult + view + "/Common/Next";
        // The press's own result is passed on: a view that shows but takes no press also gives
        // false, and the caller goes on to its other button.
        if (Shown(next)) return Press(next);
    }
    return false;
}

void Autopilot::ClaimLevelUp(const std::string& popup) {
    // The popup reveals the level's reward before it offers the claim; one that offers none is left by
    // the back key.
    constexpr double kReveal = 5.0;
    // The time limit below counts from the start of the current step. For a step begun at 100 s, a
    // look at 104 s without a claim button does nothing, and one at 105 s presses back.
    const std::string claim = "Canvas/Viewport/" + popup + "/RewardInfo/Claim";
    if (Shown(claim))
        Press(claim);
    else if (engine::Time::unscaledTime() - m_stepStart >= kReveal)
        Back();
}

void Autopilot::PressThroughResult(const std::string& button) {
    // At most one button is pressed per look, and the result view's next goes first.
    if (!PressResultNext() && Shown(button)) Press(button);
}

void Autopilot::AddTakeOffSteps(const std::string& leg, std::function<void()> attack,
                                const std::string& levelGoal) {
    // Once the take-off clip plays the screen's buttons are behind it.
    m_road.push_back({leg + "take-off", "scene 'loading'", [this] { return SceneLoaded("loading"); },
                      [attack = std::move(attack)] {
                          if (!CinematicPlaying()) attack();
                      },
                      20});
    // Both conditions are needed: the mission state alone could be left from an earlier level, and
    // the scene alone can be there before its mission has started.
    m_road.push_back(
        {leg + "level",
         levelGoal,
         [] { return InLevel() && MissionManagerScript::GetMissionState() == State::InProgress; },
         {},
         60});
}
