/*
 * Loads the kill and mission achievement assets, ties them to this manager through two callbacks
 * and passes their progress to the games service. The constructor does the whole setup; afterwards
 * the assets count by themselves from game events, and their state is written to the save store
 * when SaveAllAchData is called.
 */
#include "engagement/achievements/AchievementManager.h"

#include "core/foundations/UtilityClass.h"
#include "engagement/social/GameServices.h"
#include "plugins/foundation/Debug.h"

AchievementManager::AchievementManager() {
    // The folder is built from the action's name, here "Achievements/Killed".
    for (auto* a : GeneralUtils::UtilityClass::LoadAll<KillAchievement>(RESOURCE_FOLDER +
                                                                        ToString(eActionType::Killed)))
        m_allKillAchs.emplace_back(a);
    for (auto* a : GeneralUtils::UtilityClass::LoadAll<MissionAchievements>(RESOURCE_FOLDER +
                                                                            ToString(eActionType::Completed)))
        m_allMissionAchs.emplace_back(a);
    KVUtils::Diagnostics::Debug::Log(
        "AchievementManager->>kill achievements: " + std::to_string(m_allKillAchs.size()) +
        ", mission achievements: " + std::to_string(m_allMissionAchs.size()));
    auto complete = [this](const std::string& key) { OnAchievementComplete(key); };
    auto progress = [this](const std::string& key, int percent) { OnAchievementProgress(key, percent); };
    // Init comes before LoadAchData because loading needs the key and the callbacks; an
    // achievement saved as complete reports its 100 from inside this loop.
    for (auto& a : m_allKillAchs) {
        a->Init(complete, progress);
        a->LoadAchData();
    }
    for (auto& a : m_allMissionAchs) {
        a->Init(complete, progress);
        a->LoadAchData();
    }
}

AchievementManager::~AchievementManager() {
    // The assets outlive the manager: they must not call back into it.
    for (auto& a : m_allKillAchs)
        if (a) a->Detach();
    for (auto& a : m_allMissionAchs)
        if (a) a->Detach();
}

void AchievementManager::SaveAllAchData() {
    for (auto& a : m_allKillAchs)
        if (a) a->SaveAchData();
    for (auto& a : m_allMissionAchs)
        if (a) a->SaveAchData();
}

// Does nothing: completion reaches the service as the 100 percent that DeregisterAch reports.
void AchievementManager::OnAchievementComplete(const std::string&) {}

void AchievementManager::OnAchievementProgress(const std::string& key, int percent) {
    GameServices::Instance().ReportProgress(key, percent);
}
