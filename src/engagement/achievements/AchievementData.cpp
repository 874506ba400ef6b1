/*
 * Counts an achievement's progress, reports it as a percent and saves it under names built from
 * m_key. Init has to come first, since it sets the key and the zero state that LoadAchData falls
 * back on. A subclass then feeds the counter, and reaching the threshold runs OnAchComplete,
 * DeregisterAch and Detach in that order.
 */
#include "engagement/achievements/AchievementData.h"

#include <algorithm>
#include <cmath>

#include "core/persistence/DataSaveUtility.h"

ENGINE_COMPONENT(AchievementData) {
    type.Field("m_name", &AchievementData::m_name)
        .Field("m_iosKey", &AchievementData::m_iosKey)
        .Field("m_androidKey", &AchievementData::m_androidKey)
        .Field("m_amazonKey", &AchievementData::m_amazonKey)
        .Field("m_object", &AchievementData::m_object)
        .Field("m_action", &AchievementData::m_action)
        .Field("m_thresholdCount", &AchievementData::m_thresholdCount);
}

void AchievementData::Init(CompleteCallback onComplete, ProgressCallback onProgress) {
    m_key = m_androidKey;
    m_isComplete = false;
    m_progressCounter = 0;
    m_onComplete = std::move(onComplete);
    m_onProgress = std::move(onProgress);
}

void AchievementData::SaveAchData() {
    auto& save = DataSaveUtility::Instance();
    save.SetInt(m_key + ProgressStatus, m_progressCounter);
    save.SetBool(m_key + CompleteStatus, m_isComplete);
}

void AchievementData::LoadAchData() {
    auto& save = DataSaveUtility::Instance();
    m_progressCounter = save.GetInt(m_key + ProgressStatus, m_progressCounter);
    m_isComplete = save.GetBool(m_key + CompleteStatus, m_isComplete);
    // A finished achievement is detached again right after loading: it reports 100, but neither
    // counts further nor repeats the completion callback.
    if (m_isComplete) DeregisterAch();
}

int AchievementData::Percent(int counter, int threshold) {
    if (threshold == 0) return counter > 0 ? 100 : 0;  // a threshold of 0 counts as met
    // The float division keeps the fraction until it is truncated: 1 of 3 gives 33, 2 of 3 gives
    // 66, and 5 of 3 is clamped to 100.
    const float percent = static_cast<float>(counter) / static_cast<float>(threshold) * 100.0f;
    return static_cast<int>(std::clamp(std::trunc(percent), 0.0f, 100.0f));
}

void AchievementData::ReportProgress() {
    if (m_onProgress) m_onProgress(m_key, Percent(m_progressCounter, m_thresholdCount));
}

void AchievementData::Count() {
    ++m_progressCounter;
    ReportProgress();
    if (m_progressCounter >= m_thresholdCount) OnAchComplete();
}

void AchievementData::OnAchComplete() {
    m_isComplete = true;
    // Has to run before DeregisterAch, because Detach empties both callbacks.
    if (m_onComplete) m_onComplete(m_key);
    DeregisterAch();
}

void AchievementData::DeregisterAch() {
    if (m_onProgress) m_onProgress(m_key, 100);
    // A virtual call, so a subclass also drops its event subscription here.
    Detach();
}

void AchievementData::Detach() {
    m_onComplete = nullptr;
    m_onProgress = nullptr;
}
