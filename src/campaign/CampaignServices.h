#pragma once
#include <memory>
#include <string>

#include "core/shared/TutorialState.h"
#include "missions/MissionData.h"

class GameDataManager;
class GlobalManager;
class PlayerProfile;
class TutorialManager;
class MissionDataManager;

/// Small shared look-ups of the campaign screens: the game state's parts, the tutorial and its state.
namespace campaign {

GlobalManager* Game();
PlayerProfile* Profile();
GameDataManager* Flags();
const MissionDataManager* Missions();
/// The tutorial service, or nullptr once the tutorial is over.
TutorialManager* Tutorial();
/// The tutorial state, or TUTORIAL_COMPLETED when no tutorial service exists.
tutorial::TutorialState TutorialState();
/// No tutorial service, or its state at least `state`.
bool TutorialAtLeast(tutorial::TutorialState state);
int SelectedTier();
int PlayerLevel();
void PlayUISound(const std::string& name);
std::string Localize(const std::string& key);

}  // namespace campaign
