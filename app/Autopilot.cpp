#include "Autopilot.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "TutorialStateNames.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "menu/Mainscript.h"
#include "menu/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"

namespace {

constexpr double kLookEvery = 0.5;  // seconds between looks at the screen
constexpr int kTapFinger = 0, kFireFinger = 1, kAimFinger = 2;
constexpr float kOnTarget = 8.0f;  // pixels from the screen centre that count as aimed
constexpr float kEdge = 60.0f;     // the aim finger keeps this far from the screen's edge
// Share of the target's distance from the centre that the aim finger moves in one look: the aim keeps
// gliding after the finger stops, so a small share closes in without overshooting.
constexpr float kAimGain = 0.1f;
constexpr double kBeamTime = 6.0;  // seconds a shield ship's beam takes to reach the shield
const engine::Vector2 kScreenCentre(960, 540);

const std::string kHud = "Canvas/HudContainer/QM7_HUDMainMenuPanel/";
const std::string kMap = "Canvas/UGUIMapScreen/";
const std::string kIcons = kMap + "Map/Content/Scale/Icons";
const std::string kBrief = kMap + "UGUICampaignDetailsMissionBreif/";
const std::string kMiniLoadout = kMap + "MiniLoadOut";

using State = MissionManagerScript::MissionState;

bool InLevel() {
    const std::string scene = Autopilot::SceneName();
    return scene != "MainUI" && scene != "loading" && scene != "bootstrap" && scene != "AndroidPermission";
}

}  // namespace

std::optional<Autopilot::Road> Autopilot::RoadNamed(const std::string& name) {
    if (name == "campaign") return Road::Campaign;
    if (name == "pvp-attack") return Road::PvPAttack;
    if (name == "pvp-defend") return Road::PvPDefend;
    return std::nullopt;
}

Autopilot::Autopilot(double boundScale, Road road) : m_boundScale(boundScale), m_roadKind(road) {
    m_scenesLoaded.push_back(SceneName());
    engine::SceneManager::sceneLoaded.Subscribe(this, &Autopilot::OnSceneLoaded);
    BuildRoad();
}

Autopilot::~Autopilot() {
    engine::SceneManager::sceneLoaded.Unsubscribe(this, &Autopilot::OnSceneLoaded);
}

void Autopilot::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    m_scenesLoaded.push_back(scene.name());
}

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

std::string Autopilot::TopPopup() {
    auto* popups = PopupController::Instance();
    if (!popups) return {};
    for (auto it = popups->popUpHistory.rbegin(); it != popups->popUpHistory.rend(); ++it)
        if (*it && (*it)->activeInHierarchy()) return (*it)->name();
    return {};
}

int Autopilot::TutorialState() {
    auto* tutorial = TutorialManager::Get();
    return tutorial ? static_cast<int>(tutorial->CurrentState()) : 0;
}

bool Autopilot::Shown(const std::string& path) {
    auto* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
}

std::string Autopilot::Screen() {
    return SceneName() == "MainUI" ? Mainscript::ActiveScreen : std::string();
}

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
    m_nextLook = now + kLookEvery;
    if (m_road[m_step].reached()) {
        const auto& step = m_road[m_step];
        Report("step " + std::to_string(m_step + 1) + " '" + step.name + "' reached: " + step.goal);
        ++m_step;
        m_stepStart = now;
        // The fork's steps are added once no step of the table runs.
        if (m_fork) std::exchange(m_fork, {})();
        if (Finished()) Report("the road is done");
        return;
    }
    const auto& step = m_road[m_step];
    if (now - m_stepStart > step.bound * m_boundScale) {
        const std::string popup = TopPopup();
        std::printf(
            "autopilot: step %zu '%s' missed its goal (%s) within %.1f s; on screen: scene '%s', screen "
            "'%s', "
            "popup '%s', tutorial state %d, mission %s\n",
            m_step + 1, step.name.c_str(), step.goal.c_str(), step.bound * m_boundScale, SceneName().c_str(),
            Screen().c_str(), popup.c_str(), TutorialState(),
            MissionManagerScript::MissionStateName(MissionManagerScript::GetMissionState()).c_str());
        m_failed = true;
        return;
    }
    if (step.act) step.act();
}

std::optional<engine::Vector2> Autopilot::InView(const engine::GameObject& go) {
    auto* camera = engine::Camera::main();
    if (!camera) return {};
    const auto p = camera->WorldToScreenPoint(go.transform()->position());
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(engine::Screen::width()) ||
        p.y > static_cast<float>(engine::Screen::height()))
        return {};
    return engine::Vector2(p.x, p.y);
}

void Autopilot::Fight() {
    // The tutorial's levels run their own referee; a campaign level's is in progress.
    if (!InLevel() ||
        (!TutorialManager::Get() && MissionManagerScript::GetMissionState() != State::InProgress))
        return;
    const double now = engine::Time::unscaledTime();
    // The fire and aim fingers keep out of a look with a flare's tap: a finger that lands in the same
    // frame as the one that marks the fire button could take the button over.
    if (FireFlares()) return;
    if (!m_fireHeld) {
        m_fireHeld = HoldOn(kHud + "FireButton", kFireFinger);
        m_lastKillTime = now;
        return;
    }
    Aim();
    const int enemies =
        static_cast<int>(MissionManagerScript::FindSceneObjectsWithTagInLayer(
                             "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy))
                             .size());
    if (enemies != m_kills) {
        m_kills = enemies;
        m_lastKillTime = now;
    }
    // The fire button greys while the weapon is hot or empty; a weapon that kills nothing for a while
    // is changed too.
    auto* sprite = engine::GameObject::Find(kHud + "FireButton");
    auto* image = sprite ? sprite->GetComponent<engine::Image>() : nullptr;
    const bool spent = image && image->color.r < 0.9f;
    if ((spent || now - m_lastKillTime > 8.0) && now - m_lastWeaponChange > 2.0) {
        m_lastKillTime = now;
        m_lastWeaponChange = now;
        ChangeWeapon();
    }
}

void Autopilot::Aim() {
    // The view's centre, where the weapons point.
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f);
    // The enemy in view closest to the sight: the one the least turn brings under it.
    engine::GameObject* nearest = nullptr;
    std::optional<engine::Vector2> at;
    float best = std::numeric_limits<float>::max();
    for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
             "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy))) {
        const auto point = InView(*unit);
        if (!point) continue;
        const float d = (*point - centre).magnitude();
        if (d < best) best = d, nearest = unit, at = point;
    }
    if (!nearest) {
        if (m_aimHeld) Lift(kAimFinger);
        m_aimHeld = false;
        return;
    }
    const engine::Vector2 offset = *at - centre;
    if (offset.magnitude() < kOnTarget) return;
    if (!m_aimHeld) {
        std::printf("autopilot: aim finger down at %.0f,%.0f\n", centre.x, centre.y);
        engine::InputDriver::TouchBegin(kAimFinger, centre);
        m_aimAt = centre;
        m_aimHeld = true;
        return;
    }
    // The aim follows the finger's way from where it came down; at the screen's edge it grips anew.
    engine::Vector2 step = offset * kAimGain;
    if (step.magnitude() < 1.0f) step = offset.normalized();
    const engine::Vector2 next(
        std::clamp(m_aimAt.x + step.x, kEdge, static_cast<float>(engine::Screen::width()) - kEdge),
        std::clamp(m_aimAt.y + step.y, kEdge, static_cast<float>(engine::Screen::height()) - kEdge));
    if ((next - m_aimAt).magnitude() < 0.5f) {
        Lift(kAimFinger);
        m_aimHeld = false;
        return;
    }
    std::printf("autopilot: drag aim to %.0f,%.0f\n", next.x, next.y);
    engine::InputDriver::TouchMove(kAimFinger, next);
    m_aimAt = next;
}

bool Autopilot::FireFlares() {
    const int missiles = engine::LayerMask::NameToLayer("SAMProj");
    for (auto* go : engine::GameObject::AllInScenes(false)) {
        if (go->layer() != missiles || !go->activeInHierarchy()) continue;
        // A decoyed missile flies on: it is tapped once.
        if (m_flared.count(go->GetInstanceID())) continue;
        if (const auto at = InView(*go)) {
            std::printf("autopilot: flare at an incoming missile\n");
            Tap(*at);
            m_flared.insert(go->GetInstanceID());
            return true;  // one tap a look: the next look finds the next missile
        }
    }
    return false;
}

void Autopilot::ChangeWeapon() {
    // The next shown weapon button after the one whose bracket marks the current weapon.
    std::vector<int> shown;
    int current = -1;
    for (int i = 0; i < 4; ++i) {
        const std::string button = kHud + "Weapon" + std::to_string(i);
        if (!Shown(button)) continue;
        if (Shown(button + "/Bracket")) current = static_cast<int>(shown.size());
        shown.push_back(i);
    }
    // With no other weapon to change to, the fire button is pressed anew: a weapon that ran hot under
    // the held finger fires again only on a new press.
    if (shown.size() < 2) {
        if (m_fireHeld) Lift(kFireFinger);
        m_fireHeld = false;
        return;
    }
    const int next = shown[static_cast<std::size_t>(current + 1) % shown.size()];
    // A new weapon fires on a new press of the fire button.
    Lift(kFireFinger);
    m_fireHeld = false;
    const std::string path = kHud + "Weapon" + std::to_string(next);
    std::printf("autopilot: change weapon to %s\n", path.c_str());
    if (const auto centre = engine::UIDriver::ScreenCenter(path)) Tap(*centre);
}

// ---- the road ----

void Autopilot::BuildRoad() {
    AddBootSteps();
    if (m_roadKind == Road::PvPAttack) return AddPvPAttackSteps();
    if (m_roadKind == Road::PvPDefend) return AddPvPDefendSteps();
    // The road forks on the profile start-up loaded: a new player plays the tutorial, a player past it
    // flies campaign missions from the map.
    m_road.push_back({"road chosen",
                      "the first scene after start-up",
                      [this] {
                          if (SceneLoaded("TutorialScene1_NEW"))
                              m_fork = [this] { AddFirstTutorialLevelSteps(); };
                          else if (SceneLoaded("MainUI"))
                              m_fork = [this] {
                                  AddCampaignMissionSteps(true);
                                  AddCampaignMissionSteps(false);
                              };
                          return static_cast<bool>(m_fork);
                      },
                      {},
                      30});
}

void Autopilot::AddBootSteps() {
    m_road.push_back({"start-up",
                      "scene 'AndroidPermission'",
                      [this] { return SceneLoaded("AndroidPermission"); },
                      {},
                      5});
    m_road.push_back({"bootstrap", "scene 'bootstrap'", [this] { return SceneLoaded("bootstrap"); }, {}, 30});
}

void Autopilot::AddFirstTutorialLevelSteps() {
    using T = TutorialManager;
    auto stateAtLeast = [](int s) { return [s] { return TutorialState() >= s; }; };
    m_road.push_back({"tutorial intro", "tutorial state CINE_START", stateAtLeast(T::CINE_START), {}, 10});
    m_road.push_back({"skip the intro", "tutorial state CINE_SHOW_INDICATORS",
                      stateAtLeast(T::CINE_SHOW_INDICATORS), [] { Tap(kScreenCentre); }, 10});
    auto held = std::make_shared<bool>(false);
    m_road.push_back({"locate the emitter", "tutorial state SHIELD_DESC", stateAtLeast(T::SHIELD_DESC),
                      // The emitter's beam has to reach the carrier's shield while the tutorial shows the
                      // emitter: a shield ship sunk before that leaves the shield standing.
                      [this, held] {
                          if (TutorialState() != T::LOCATE_EMITTER ||
                              engine::Time::unscaledTime() - m_stepStart < kBeamTime)
                              return;
                          if (*held) {
                              Lift(kTapFinger);
                          } else {
                              std::printf("autopilot: hold %.0f,%.0f\n", kScreenCentre.x, kScreenCentre.y);
                              engine::InputDriver::TouchBegin(kTapFinger, kScreenCentre);
                          }
                          *held = !*held;
                      },
                      30});
    m_road.push_back({"sink the shield ship", "tutorial state SHIELD_DESTROYED",
                      stateAtLeast(T::SHIELD_DESTROYED), [this] { Fight(); }, 60});
    m_road.push_back({"tutorial reward screen",
                      "screen UGUIResultScreenPanel in MainUI, tutorial state VICTORY_1",
                      [this] {
                          return Screen() == "UGUIResultScreenPanel" && TutorialState() >= T::VICTORY_1 &&
                                 SceneLoaded("MainUI");
                      },
                      [this] { LiftFingers(); }, 60});
    AddSecondTutorialLevelSteps();
}

void Autopilot::AddSecondTutorialLevelSteps() {
    using T = TutorialManager;
    auto stateAtLeast = [](int s) { return [s] { return TutorialState() >= s; }; };
    const std::string rewardContinue = "Canvas/UGUIResultScreenPanel/Continue";
    const std::string tapToContinue = "Canvas/FTUETutorialPopUp(Clone)/TapToContinue";
    const std::string rewardPopup = "Canvas/Viewport/FTUERewardScreen(New)(Clone)";
    // The reward screen's continue shows once its counters have run.
    m_road.push_back({"tutorial reward screen continue", "scene 'loading'",
                      [this] { return SceneLoaded("loading"); },
                      [rewardContinue] {
                          if (Shown(rewardContinue)) Press(rewardContinue);
                      },
                      30});
    m_road.push_back({"second tutorial level",
                      "scene 'TutorialScene2', tutorial state PVP_LEVEL_2",
                      [this] { return SceneLoaded("TutorialScene2") && TutorialState() >= T::PVP_LEVEL_2; },
                      {},
                      30});
    m_road.push_back({"vehicle switch", "tutorial state ATTACK_MSG", stateAtLeast(T::ATTACK_MSG), {}, 30});
    m_road.push_back({"attack messages", "tutorial state TAP_ON_MISSILE", stateAtLeast(T::TAP_ON_MISSILE),
                      [tapToContinue] {
                          if (Shown(tapToContinue)) Press(tapToContinue);
                      },
                      20});
    m_road.push_back({"flare the missile", "tutorial state MISSILE_EVADED", stateAtLeast(T::MISSILE_EVADED),
                      [this] { FireFlares(); }, 40});
    m_road.push_back({"take down the helicopters", "tutorial state SHIP_RETAKEN",
                      stateAtLeast(T::SHIP_RETAKEN), [this] { Fight(); }, 60});
    m_road.push_back({"command centre", "tutorial state CINE_COMMANDCENTER_DESC_2",
                      stateAtLeast(T::CINE_COMMANDCENTER_DESC_2), [this] { LiftFingers(); }, 30});
    m_road.push_back({"second victory", "tutorial state VICTORY_2", stateAtLeast(T::VICTORY_2), {}, 30});
    m_road.push_back({"second reward screen",
                      "screen UGUIResultScreenPanel in MainUI, tutorial state REWARD_2",
                      [this] {
                          return Screen() == "UGUIResultScreenPanel" && TutorialState() >= T::REWARD_2 &&
                                 SceneLoaded("MainUI");
                      },
                      {},
                      60});
    m_road.push_back({"tutorial reward popup",
                      "popup FTUERewardScreen(New), tutorial state REWARD_2_VEHICLE_1_DESC_1",
                      [] {
                          return TopPopup().rfind("FTUERewardScreen", 0) == 0 &&
                                 TutorialState() >= T::REWARD_2_VEHICLE_1_DESC_1;
                      },
                      [rewardContinue] {
                          if (Shown(rewardContinue)) Press(rewardContinue);
                      },
                      30});
    // A tap anywhere ends the vehicles' showcase and brings up the popup's continue.
    m_road.push_back({"reward popup's continue", "tutorial state REWARD_2_VEHICLE_2_DESC_2, continue shown",
                      [rewardPopup] {
                          return TutorialState() >= T::REWARD_2_VEHICLE_2_DESC_2 &&
                                 Shown(rewardPopup + "/Continue");
                      },
                      [] { Tap(kScreenCentre); }, 20});
    m_road.push_back(
        {"home screen", "screen UGUIHomeScreenPanel, tutorial state S3_GO_TO_HOMESCREEN",
         [] { return Screen() == "UGUIHomeScreenPanel" && TutorialState() >= T::S3_GO_TO_HOMESCREEN; },
         [rewardPopup] {
             if (Shown(rewardPopup + "/Continue")) Press(rewardPopup + "/Continue");
         },
         20});
}

void Autopilot::LiftFingers() {
    if (m_fireHeld) Lift(kFireFinger);
    if (m_aimHeld) Lift(kAimFinger);
    m_fireHeld = m_aimHeld = false;
}

void Autopilot::AddCampaignMissionSteps(bool win) {
    const std::string leg = win ? "win: " : "loss: ";
    m_road.push_back({leg + "home screen", "screen UGUIHomeScreenPanel or UGUIMapScreen, no popup",
                      [] {
                          return (Screen() == "UGUIHomeScreenPanel" || Screen() == "UGUIMapScreen") &&
                                 TopPopup().empty();
                      },
                      [] {
                          // An offer over the home screen is declined.
                          if (!TopPopup().empty()) Back();
                      },
                      30});
    AddCampaignMapStep(leg);
    // The tier's intro, when it plays, is closed; then the map focuses a mission.
    m_road.push_back({leg + "focused mission", "a selected mission icon and no popup",
                      [this] {
                          m_missionKey = TopPopup().empty() ? FocusedMissionIcon() : std::string();
                          return !m_missionKey.empty();
                      },
                      [] {
                          const std::string popup = TopPopup();
                          if (popup.rfind("TierUnlockedPopUp", 0) == 0)
                              Press("Canvas/Viewport/" + popup + "/TapToClose");
                      },
                      30});
    // A tap on the selected icon clears it, the next one chooses it.
    m_road.push_back({leg + "briefing", "the briefing shown", [] { return Shown(kBrief); },
                      [this] { Press(kIcons + "/" + m_missionKey); }, 10});
    {
        m_road.push_back({leg + "weapon slot", "the pre-mission loadout shown",
                          [] { return Shown(kMiniLoadout); }, [] { Press(kBrief + "Aircraft/Slot0"); }, 10});
        m_road.push_back({leg + "loadout done", "the briefing without the pre-mission loadout",
                          [] { return Shown(kBrief) && !Shown(kMiniLoadout); },
                          [] {
                              if (Shown(kMiniLoadout + "/Done"))
                                  Press(kMiniLoadout + "/Done");
                              else if (Shown(kMiniLoadout + "/UpgradeDone"))
                                  Press(kMiniLoadout + "/UpgradeDone");
                              else
                                  Back();
                          },
                          10});
    }
    m_road.push_back({leg + "consumable loadout", "screen UGUIConsumables",
                      [] { return Screen() == "UGUIConsumables"; }, [] { Press(kBrief + "Launch"); }, 10});
    m_road.push_back({leg + "take-off", "scene 'loading'", [this] { return SceneLoaded("loading"); },
                      [] { Press("Canvas/UGUIConsumables/Attack"); }, 20});
    m_road.push_back(
        {leg + "level",
         "the mission in progress in its level",
         [] { return InLevel() && MissionManagerScript::GetMissionState() == State::InProgress; },
         {},
         60});
    if (win)
        m_road.push_back({leg + "victory", "mission state Completed",
                          [] { return MissionManagerScript::GetMissionState() == State::Completed; },
                          [this] { Fight(); }, 120});
    else
        m_road.push_back({leg + "defeat",
                          "a failed mission state",
                          [] { return static_cast<int>(MissionManagerScript::GetMissionState()) >= 4; },
                          {},
                          150});
    m_road.push_back({leg + "result screen", "screen UGUIResultScreenPanel in MainUI",
                      // The menu's own load is taken off the scene history, so the next take-off
                      // waits for a load of its own.
                      [this] { return Screen() == "UGUIResultScreenPanel" && SceneLoaded("MainUI"); },
                      [this] {
                          if (m_fireHeld) Lift(kFireFinger);
                          if (m_aimHeld) Lift(kAimFinger);
                          m_fireHeld = m_aimHeld = false;
                          if (Shown("Canvas/ResultOverlay/Buttons/Proceed"))
                              Press("Canvas/ResultOverlay/Buttons/Proceed");
                      },
                      60});
    // The reward screen's continue appears once its counters have run; the back key continues too.
    m_road.push_back({leg + "back on the map", "screen UGUIMapScreen",
                      [] { return Screen() == "UGUIMapScreen"; },
                      [] {
                          if (Shown("Canvas/UGUIResultScreenPanel/Continue"))
                              Press("Canvas/UGUIResultScreenPanel/Continue");
                          else
                              Back();
                      },
                      20});
    // After a win the map replays the completion and moves the focus on to the next mission.
    if (win)
        m_road.push_back({leg + "completion replayed",
                          "another mission focused and no popup",
                          [this] {
                              const std::string focused = FocusedMissionIcon();
                              return TopPopup().empty() && !focused.empty() && focused != m_missionKey;
                          },
                          {},
                          20});
}

// ---- the PvP roads ----

namespace {
const std::string kPvPMenu = kMap + "UGUIPVPScreenPanel/";
const std::string kFindMatch = kMap + "UGUIFindMatchScreen(New)/";

bool SignedIn() {
    auto* layer = KV_AsyncMultiplayer::Instance();
    return layer && layer->IsUserLoggedIn();
}
}  // namespace

void Autopilot::AddPvPMenuSteps(const std::string& leg, const std::function<void()>& atHome) {
    m_road.push_back({leg + "menu", "scene 'MainUI'", [this] { return SceneLoaded("MainUI"); }, {}, 30});
    // The sign-in may load the profile from the cloud and the menu again: the road waits for it.
    m_road.push_back({leg + "signed in", "signed in, on the home screen, no popup",
                      [] { return SignedIn() && Screen() == "UGUIHomeScreenPanel" && TopPopup().empty(); },
                      [] {
                          if (!TopPopup().empty()) Back();
                      },
                      30});
    if (atHome) atHome();
    AddCampaignMapStep(leg);
    m_road.push_back({leg + "pvp menu", "screen UGUIPVPScreenPanel",
                      [] { return Shown(kMap + "UGUIPVPScreenPanel"); },
                      [] {
                          const std::string popup = TopPopup();
                          if (popup.rfind("TierUnlockedPopUp", 0) == 0)
                              Press("Canvas/Viewport/" + popup + "/TapToClose");
                          else if (!popup.empty())
                              Back();
                          else
                              Press(kMap + "TierList/PvpButton");
                      },
                      30});
}

void Autopilot::AddPvPAttackSteps() {
    const std::string leg = "attack: ";
    // A search is paid in intel: the home screen's generator pays it out first.
    AddPvPMenuSteps(leg, [this, leg] {
        m_road.push_back({leg + "intel collected", "intel in the wallet",
                          [] {
                              auto* gm = GlobalManager::Get();
                              auto wallet =
                                  gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
                              return wallet && wallet->m_intelCurrency > 0;
                          },
                          [] { Press("Canvas/UGUIHomeScreenPanel/Intel/Collect"); }, 10});
    });
    m_road.push_back({leg + "search", "screen UGUIFindMatchScreen(New)",
                      [] { return Shown(kMap + "UGUIFindMatchScreen(New)"); },
                      [] { Press(kPvPMenu + "FindMatch"); }, 10});
    // The lobby's answer, then the candidate's stored base and the match session.
    // A lobby with nobody to attack ends the road on the not-found view.
    m_road.push_back({leg + "opponent found",
                      "the find-match screen's found or not-found view",
                      [this] {
                          if (!Shown(kFindMatch + "NotFound")) return Shown(kFindMatch + "Found");
                          Report("nobody to attack");
                          m_fork = [this] { m_road.resize(m_step); };
                          return true;
                      },
                      {},
                      90});
    m_road.push_back({leg + "pvp loadout", "screen UIGUIPVPConusmable",
                      [] { return Shown("Canvas/UIGUIPVPConusmable"); },
                      [] { Press(kFindMatch + "Found/Attack"); }, 10});
    m_road.push_back({leg + "take-off", "scene 'loading'", [this] { return SceneLoaded("loading"); },
                      [] { Press("Canvas/UIGUIPVPConusmable/Attack"); }, 20});
    m_road.push_back(
        {leg + "level",
         "the PvP mission in progress in its level",
         [] { return InLevel() && MissionManagerScript::GetMissionState() == State::InProgress; },
         {},
         60});
    m_road.push_back({leg + "victory", "mission state Completed",
                      [] { return MissionManagerScript::GetMissionState() == State::Completed; },
                      [this] { Fight(); }, 180});
    m_road.push_back({leg + "result screen", "screen UGUIResultScreenPanel in MainUI",
                      [] { return Screen() == "UGUIResultScreenPanel"; },
                      [this] {
                          if (m_fireHeld) Lift(kFireFinger);
                          m_fireHeld = false;
                      },
                      60});
    // Continue shows once the reveal has counted the reward (about 2 s after a win).
    m_road.push_back({leg + "back on the map", "screen UGUIMapScreen",
                      [] { return Screen() == "UGUIMapScreen"; },
                      [] {
                          const std::string button = "Canvas/UGUIResultScreenPanel/PVP/Buttons/Continue";
                          if (Shown(button)) Press(button);
                      },
                      20});
    AddSettleStep(leg);
}

void Autopilot::AddPvPDefendSteps() {
    const std::string leg = "defend: ";
    AddPvPMenuSteps(leg);
    // The battle log opens only when someone attacked this base.
    m_road.push_back({leg + "battle log",
                      "screen UGUIBattleLogScreen, or its button off with nothing to show",
                      [this] {
                          if (Shown(kMap + "UGUIBattleLogScreen")) return true;
                          auto* go = engine::GameObject::Find(kPvPMenu + "BattleLog");
                          auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
                          if (!button || button->IsInteractable()) return false;
                          Report("no attacks to show");
                          return true;
                      },
                      [] { Press(kPvPMenu + "BattleLog"); }, 10});
    AddSettleStep(leg);
}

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
    m_road.push_back({leg + "settled",
                      "3 s on the last screen",
                      [since] {
                          const double now = engine::Time::unscaledTime();
                          if (*since < 0) *since = now;
                          return now - *since >= 3.0;
                      },
                      {},
                      10});
}
