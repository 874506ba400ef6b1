#pragma once
#include <functional>
#include <string>

#include "engagement/achievements/eActionType.h"
#include "engagement/achievements/eObjectType.h"
#include "engine/Engine.h"
#include "engine/content/DataAsset.h"

/// A platform achievement, kept as content: its thresholds and platform keys, with the progress counted
/// at run time and saved in the local save store under the key in use.
class AchievementData : public engine::DataAsset {
public:
    using CompleteCallback = std::function<void(const std::string& key)>;
    using ProgressCallback = std::function<void(const std::string& key, int percent)>;

    static constexpr const char* ProgressStatus = "Progress";
    static constexpr const char* CompleteStatus = "IsComplete";

    std::string m_name;
    std::string m_iosKey, m_androidKey, m_amazonKey;
    eObjectType m_object = eObjectType::Enemy_Infantry;
    eActionType m_action = eActionType::None;
    int m_thresholdCount = 1;
    int m_progressCounter = 0;
    bool m_isComplete = false;
    std::string m_key;

    virtual void Init(CompleteCallback onComplete, ProgressCallback onProgress);
    virtual void SaveAchData();
    virtual void LoadAchData();
    virtual void OnAchComplete();
    virtual void ReportProgress();
    virtual void DeregisterAch();
    /// Drops the callbacks and the hub subscription without a report (the manager goes away).
    virtual void Detach();

    /// The percent reported for a counter of a threshold: truncated, 0..100.
    static int Percent(int counter, int threshold);

protected:
    /// Counts one and completes at the threshold.
    void Count();

    CompleteCallback m_onComplete;
    ProgressCallback m_onProgress;
};
