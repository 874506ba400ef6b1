#pragma once
// Shared by the autopilot's files: how it looks and touches, and where the screens it reads live.
#include <string>

#include "engine/math/Vector2.h"
#include "missions/MissionManagerScript.h"

namespace autopilot {

inline constexpr double kLookEvery = 0.5;  // seconds between looks at the screen
inline constexpr int kTapFinger = 0, kFireFinger = 1, kAimFinger = 2;
inline constexpr float kOnTarget = 8.0f;  // pixels from the screen centre that count as aimed
inline constexpr float kEdge = 60.0f;     // the aim finger keeps this far from the screen's edge
// Share of the target's distance from the centre that the aim finger moves in one look: the aim keeps
// gliding after the finger stops, so a small share closes in without overshooting.
inline constexpr float kAimGain = 0.1f;
// How far beside the centre the aim reaches while looking around: the finger moves a tenth of it a look.
inline constexpr float kSweepReach = 200.0f;
inline constexpr float kMarkerReach = 600.0f;  // the turn toward a marker at the screen's edge goes faster
// The view's downward slopes while looking around, one a turn in this order: where the base's ships sail,
// what sails below the aircraft, and the ground further off, where a tank left out of view may stand.
inline constexpr float kSweepTilts[] = {0.5f, 0.75f, 0.35f};
inline constexpr int kSweepSpan = 12;     // looks of the first turn while looking around
inline constexpr int kSweepMaxSpan = 96;  // a turn of the view at most: the next one looks at another slope
inline constexpr double kBeamTime = 6.0;  // seconds a shield ship's beam takes to reach the shield
// Seconds a greyed fire button is waited out before the weapon is changed: longer than the cannon's reload.
inline constexpr double kSpentWait = 4.0;
inline const engine::Vector2 kScreenCentre(960, 540);
inline constexpr int kPvPLevel = 3;  // the player level at which the map's PvP button opens PvP

inline const std::string kHud = "Canvas/HudContainer/QM7_HUDMainMenuPanel/";
inline const std::string kMap = "Canvas/UGUIMapScreen/";
inline const std::string kIcons = kMap + "Map/Content/Scale/Icons";
inline const std::string kBrief = kMap + "UGUICampaignDetailsMissionBreif/";
inline const std::string kZoomOut = kMap + "Map/ZoomOut";  // shown while the map is zoomed in on a mission
inline const std::string kMiniLoadout = kMap + "MiniLoadOut";
inline const std::string kResult = "Canvas/UGUIResultScreenPanel/";
inline const std::string kRewardScreen = kResult + "RewardScreen/";

using State = MissionManagerScript::MissionState;

/// True in a level: any scene but the menu, the loading screen and the start-up scenes.
bool InLevel();
/// True once `seconds` of unscaled time have passed since the first call on `since` (below 0 until then,
/// when it notes the time).
bool WaitedFor(double& since, double seconds);
/// Whether an enemy vehicle the objectives' `named` target takes in is still in the level: the units whose
/// name starts with it (or the carrier's defences, the fight's own name for its bridges and deck aircraft).
bool AnyAlive(const std::string& named);

}  // namespace autopilot
