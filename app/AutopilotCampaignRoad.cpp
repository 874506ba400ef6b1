#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "TutorialStateNames.h"
#include "campaign/MissionIconsController.h"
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
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/TimeObjective.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"

using namespace autopilot;

namespace {

/// A won mission that cannot be flown again. The one just won replays its completion instead of wearing
/// its tick mark, and a tap on it chooses nothing.
bool WonForGood(const MissionData& mission) {
    const auto c = mission.m_missionCategory;
    if (c != eMissionCategory::Progression && c != eMissionCategory::Boss && c != eMissionCategory::Mini_Boss)
        return false;
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile &&
           gm->m_playerProfile->IsMissionComplete(mission.m_key, gm->m_currentSeledtedTier);
}

/// The open missions on the map, in the map's order, progression missions first: a won one wears its tick
/// mark.
std::vector<std::string> OpenMissionIcons(bool progressionOnly) {
    std::vector<std::string> shown, others;
    auto* icons = engine::GameObject::Find(kIcons);
    if (!icons || !icons->activeInHierarchy()) return shown;
    for (int i = 0; i < icons->transform()->childCount(); ++i) {
        auto* icon = icons->transform()->GetChild(i)->gameObject();
        auto* c = icon->GetComponent<MissionIconsController>();
        // The tick shows (scaled up, its picture on) on a won mission's icon.
        auto* tick = c ? c->m_missionCompletedTickMark.get() : nullptr;
        auto* tickImage = tick ? tick->GetComponent<engine::Image>() : nullptr;
        const bool ticked = tick && tick->activeInHierarchy() && tickImage && tickImage->enabled() &&
                            tick->transform()->localScale().x > 0.0f;
        if (!icon->activeInHierarchy() || !c || !c->m_missionInfo || ticked || WonForGood(*c->m_missionInfo))
            continue;
        if (c->m_missionInfo->m_missionCategory == eMissionCategory::Progression)
            shown.push_back(icon->name());
        else if (!progressionOnly)
            others.push_back(icon->name());
    }
    shown.insert(shown.end(), others.begin(), others.end());
    return shown;
}

/// Game time a level left unfought takes to fail at the latest: a level whose enemies never reach its
/// allies fails only when the time limit every campaign level runs under expires.
double DefeatBound() {
    constexpr double kQuickestBound = 150.0;
    constexpr double kMargin = 30.0;
    auto* limit = dynamic_cast<TimeObjective*>(
        engine::Resources::Load<MissionObjectiveBase>("MissionObjectives/GlobalTimeOut"));
    return limit ? std::max(kQuickestBound, limit->TimeLimit() + kMargin) : kQuickestBound;
}

/// The open progression missions on the map: a progression icon reads apart from the others.
std::set<std::string> OpenProgressionIcons() {
    const auto icons = OpenMissionIcons(true);
    return {icons.begin(), icons.end()};
}

}  // namespace

void Autopilot::AddCampaignMissionSteps(bool win, const std::string& key) {
    const std::string leg = win ? "win: " : "loss: ";
    m_road.push_back({leg + "home screen", "screen UGUIHomeScreenPanel or UGUIMapScreen, no popup",
                      [] {
                          return (Screen() == "UGUIHomeScreenPanel" || Screen() == "UGUIMapScreen") &&
                                 TopPopup().empty();
                      },
                      [] {
                          // An offer over the home screen is declined; the tier's intro, which the back
                          // key leaves open, is tapped away.
                          const std::string popup = TopPopup();
                          if (popup.rfind("TierUnlockedPopUp", 0) == 0)
                              Press("Canvas/Viewport/" + popup + "/TapToClose");
                          else if (!popup.empty())
                              Back();
                      },
                      30});
    AddCampaignMapStep(leg);
    // The tier's intro, when it plays, is closed; then the map focuses a mission. A map whose progression
    // missions are all won focuses none: once its icons have come in, the road chooses the first open
    // mission, as a player would.
    constexpr double kMapSettle = 3.0;
    m_road.push_back(
        {leg + "focused mission",
         key.empty() ? "a selected mission icon and no popup" : "mission " + key + " selected and no popup",
         [this, key] {
             m_missionKey = TopPopup().empty() ? FocusedMissionIcon() : std::string();
             if (!key.empty() && m_missionKey != key) m_missionKey.clear();
             if (!m_missionKey.empty()) m_progressionIcons = OpenProgressionIcons();
             return !m_missionKey.empty();
         },
         [this, key] {
             const std::string popup = TopPopup();
             if (popup.rfind("TierUnlockedPopUp", 0) == 0) {
                 Press("Canvas/Viewport/" + popup + "/TapToClose");
                 return;
             }
             // Zoomed in on another mission, the map hides the other icons.
             if (!key.empty() && popup.empty() && Shown(kZoomOut) && FocusedMissionIcon() != key) {
                 Press(kZoomOut);
                 return;
             }
             const auto open = OpenMissionIcons(false);
             const std::string chosen = !key.empty() ? key : open.empty() ? std::string() : open.front();
             if (popup.empty() && !chosen.empty() && engine::Time::unscaledTime() - m_stepStart >= kMapSettle)
                 Press(kIcons + "/" + chosen);
         },
         30});
    // A tap on the selected icon clears it, the next one chooses it.
    m_road.push_back({leg + "briefing", "the briefing shown", [] { return Shown(kBrief); },
                      [this] { Press(kIcons + "/" + m_missionKey); }, 10});
    // A trial flies what its briefing prepared: its weapon slots are left alone.
    if (key.empty()) {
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
    AddTakeOffSteps(
        leg, [] { Press("Canvas/UGUIConsumables/Attack"); }, "the mission in progress in its level");
    if (win)
        AddVictoryStep(leg);
    else
        m_road.push_back({leg + "defeat",
                          "a failed mission state",
                          [] { return static_cast<int>(MissionManagerScript::GetMissionState()) >= 4; },
                          {},
                          DefeatBound()});
    m_road.push_back({leg + "result screen", "screen UGUIResultScreenPanel in MainUI",
                      // The menu's own load is taken off the scene history, so the next take-off
                      // waits for a load of its own.
                      [this] { return Screen() == "UGUIResultScreenPanel" && SceneLoaded("MainUI"); },
                      [this] { LeaveResultOverlay(); }, 60});
    // The result view's next opens the reward screen, whose continue appears once its counters have run;
    // the back key continues too.
    m_road.push_back({leg + "back on the map", "screen UGUIMapScreen",
                      [] { return Screen() == "UGUIMapScreen"; },
                      [] {
                          if (PressResultNext()) return;
                          if (Shown(kRewardScreen + "Continue"))
                              Press(kRewardScreen + "Continue");
                          else
                              Back();
                      },
                      20});
    // After a win the map replays the completion and moves the focus on to the next mission. A win of the
    // cluster's last open mission changes the cluster: its icons go and the next cluster's come in.
    // The map's own rules may move the focus nowhere: a tier's special grind focus names a mission the map
    // does not show, and with no progression mission left the grind mission just won is focused again.
    // Once the map has stayed so for a while, with its icons out, the road goes on from there.
    if (win && key.empty()) {
        auto unmoved = std::make_shared<double>(-1.0);
        m_road.push_back(
            {leg + "completion replayed",
             "another mission focused and no popup; after the cluster's last mission the next cluster's, "
             "after the tier's last none; or a focus the map's rules keep where it was",
             [this, unmoved] {
                 const std::string focused = FocusedMissionIcon();
                 if (!TopPopup().empty()) {
                     *unmoved = -1.0;
                     return false;
                 }
                 // The tier's last progression mission: its cluster goes and the map focuses nothing.
                 if (m_progressionIcons == std::set<std::string>{m_missionKey} && focused.empty() &&
                     OpenProgressionIcons().empty() && !Shown(kIcons + "/" + m_missionKey)) {
                     Report("the tier's progression missions are won");
                     return true;
                 }
                 if (focused.empty() || focused == m_missionKey) {
                     constexpr double kUnmovedWait = 5.0;
                     if (Screen() != "UGUIMapScreen" || Shown(kZoomOut) || !Shown(kIcons)) {
                         *unmoved = -1.0;
                         return false;
                     }
                     if (!WaitedFor(*unmoved, kUnmovedWait)) return false;
                     Report("the map's focus stays " +
                            (focused.empty() ? std::string("on no mission") : "on " + focused));
                     return true;
                 }
                 *unmoved = -1.0;
                 const bool clusterDone = m_progressionIcons == std::set<std::string>{m_missionKey};
                 if (!clusterDone) return true;
                 const auto now = OpenProgressionIcons();
                 if (now.empty() || now.count(m_missionKey) || !now.count(focused)) return false;
                 std::string in;
                 for (const auto& key : now) in += (in.empty() ? "" : ", ") + key;
                 Report("the cluster changed: " + m_missionKey + " out, " + in + " in");
                 return true;
             },
             // A level or a tier reached on the win is announced over the map.
             [this] {
                 const std::string popup = TopPopup();
                 if (popup.rfind("TierUnlockedPopUp", 0) == 0)
                     Press("Canvas/Viewport/" + popup + "/TapToClose");
                 else if (popup.rfind("LevelUpPopUp", 0) == 0)
                     ClaimLevelUp(popup);
             },
             20});
    }
}
