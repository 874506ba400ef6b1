/*
 * Counts finished missions that fit a category or a key list, and for a distinct achievement
 * remembers which ones it has counted. MissionOverEventList drives CheckForDone, which moves the
 * counter and completes at the threshold. m_completedMissionKeys is the memory behind the distinct
 * rule, so it is saved and loaded along with the counter.
 */
#include "engagement/achievements/MissionAchievements.h"

#include <algorithm>

#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "missions/MissionData.h"

ENGINE_COMPONENT(MissionAchievements) {
    type.Base<AchievementData>()
        .Field("m_missionCategory", &MissionAchievements::m_missionCategory)
        .Field("m_missionKey", &MissionAchievements::m_missionKey)
        .Field("m_isDistinct", &MissionAchievements::m_isDistinct);
}

void MissionAchievements::Init(CompleteCallback onComplete, ProgressCallback onProgress) {
    AchievementData::Init(std::move(onComplete), std::move(onProgress));
    // An asset set up again (a new manager over the cached assets) keeps a single subscription.
    MessageManagerScript::MissionOverEventList.Unsubscribe(this, &MissionAchievements::CheckForDone);
    MessageManagerScript::MissionOverEventList.Subscribe(this, &MissionAchievements::CheckForDone);
    // LoadAchData appends to this list, so without the clearing a second Init and load would hold
    // the keys twice.
    if (m_isDistinct) m_completedMissionKeys.clear();
}

void MissionAchievements::SaveAchData() {
    AchievementData::SaveAchData();
    if (!m_isDistinct) return;
    auto& save = DataSaveUtility::Instance();
    // The list is stored as a count and one string per index: two missions give "ListCount" 2 with
    // "MissionKey_0" and "MissionKey_1", each name prefixed by m_key.
    save.SetInt(m_key + ListCountKey, static_cast<int>(m_completedMissionKeys.size()));
    for (std::size_t i = 0; i < m_completedMissionKeys.size(); ++i)
        save.SetString(m_key + MissionKeyPrefix + std::to_string(i), m_completedMissionKeys[i]);
}

void MissionAchievements::LoadAchData() {
    AchievementData::LoadAchData();
    // The list is read even when the base has just deregistered a completed achievement, so a
    // later save writes the same keys back.
    if (!m_isDistinct) return;
    auto& save = DataSaveUtility::Instance();
    m_listCount = save.GetInt(m_key + ListCountKey, m_listCount);
    for (int i = 0; i < m_listCount; ++i)
        m_completedMissionKeys.push_back(save.GetString(m_key + MissionKeyPrefix + std::to_string(i), ""));
}

void MissionAchievements::CheckForDone(MissionData* mission) {
    if (!mission) return;
    // Any takes each mission, another category must equal the mission's, and None also looks the
    // mission's key up in m_missionKey.
    const bool matches =
        m_missionCategory == eMissionCategory::Any || m_missionCategory == mission->MissionCategory() ||
        (m_missionCategory == eMissionCategory::None &&
         std::find(m_missionKey.begin(), m_missionKey.end(), mission->Key()) != m_missionKey.end());
    if (matches) {
        const bool seen = std::find(m_completedMissionKeys.begin(), m_completedMissionKeys.end(),
                                    mission->Key()) != m_completedMissionKeys.end();
        // Finishing missions A, B and A again counts 2 when distinct and 3 when not.
        if (!m_isDistinct || !seen) {
            ++m_progressCounter;
            if (m_isDistinct) m_completedMissionKeys.push_back(mission->Key());
        }
    }
    // Reached for a mission that did not match too, so a loaded counter already at the threshold
    // completes at the next event.
    ReportProgress();
    if (m_progressCounter >= m_thresholdCount) OnAchComplete();
}

void MissionAchievements::OnAchComplete() {
    AchievementData::OnAchComplete();
}

void MissionAchievements::DeregisterAch() {
    AchievementData::DeregisterAch();
}

void MissionAchievements::Detach() {
    AchievementData::Detach();
    MessageManagerScript::MissionOverEventList.Unsubscribe(this, &MissionAchievements::CheckForDone);
}

MissionAchievements::~MissionAchievements() {
    MessageManagerScript::MissionOverEventList.Unsubscribe(this, &MissionAchievements::CheckForDone);
}
