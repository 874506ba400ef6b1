/*
 * Null-tolerant look-ups over the game manager, profile, tutorial and audio services: a missing
 * one yields null, 0, a finished tutorial or no sound, so screens can ask without checking the
 * chain themselves.
 */
#include "campaign/CampaignServices.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "missions/TutorialManager.h"

namespace campaign {

GlobalManager* Game() {
    return Global::GM();
}

PlayerProfile* Profile() {
    return CurrentProfile::Get().get();
}

// The pointer is borrowed from the game manager, which keeps ownership.
GameDataManager* Flags() {
    auto* gm = Game();
    return gm ? gm->m_gameData.get() : nullptr;
}

const MissionDataManager* Missions() {
    auto* gm = Game();
    return gm && gm->m_dataWarehouse ? &gm->m_dataWarehouse->m_missionDataManager : nullptr;
}

TutorialManager* Tutorial() {
    return TutorialManager::Get();
}

tutorial::TutorialState TutorialState() {
    auto* t = Tutorial();
    return t ? t->CurrentState() : tutorial::TUTORIAL_COMPLETED;
}

// Without a service the answer is true whatever the state asked for; otherwise the enum's order
// decides, so reordering its values changes what the screens unlock.
bool TutorialAtLeast(tutorial::TutorialState state) {
    return !Tutorial() || TutorialState() >= state;
}

int SelectedTier() {
    auto* gm = Game();
    return gm ? gm->m_currentSeledtedTier : 0;
}

int PlayerLevel() {
    auto* p = Profile();
    return p && p->PlayerData() ? p->PlayerData()->m_level : 0;
}

void PlayUISound(const std::string& name) {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound(name, false);
}

std::string Localize(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

}  // namespace campaign
