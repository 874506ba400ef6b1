#pragma once
#include "core/foundations/TypeInfoScript.h"
#include "engagement/achievements/AchievementData.h"

/// Counts units of one type (or any) of one side as they leave the fight.
class KillAchievement : public AchievementData {
public:
    TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::Any;
    /// Count allied units instead of enemies.
    bool m_isAllies = false;

    KillAchievement() { m_action = eActionType::Killed; }

    void Init(CompleteCallback onComplete, ProgressCallback onProgress) override;
    void OnAchComplete() override;
    void DeregisterAch() override;
    void Detach() override;
    ~KillAchievement() override;
    void CheckForDone(engine::GameObject* unit);
};
