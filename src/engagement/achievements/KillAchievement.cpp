/*
 * Turns unit deactivation events into achievement progress. Init subscribes CheckForDone, which
 * filters by unit type and side and passes matches on to Count; completion or Detach ends the
 * subscription.
 */
#include "engagement/achievements/KillAchievement.h"

#include "core/events/MessageManagerScript.h"
#include "missions/MissionManagerScript.h"

ENGINE_COMPONENT(KillAchievement) {
    type.Base<AchievementData>()
        .Field("m_unitType", &KillAchievement::m_unitType)
        .Field("m_isAllies", &KillAchievement::m_isAllies);
}

void KillAchievement::Init(CompleteCallback onComplete, ProgressCallback onProgress) {
    AchievementData::Init(std::move(onComplete), std::move(onProgress));
    // An asset set up again (a new manager over the cached assets) keeps a single subscription.
    MessageManagerScript::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillAchievement::CheckForDone);
    MessageManagerScript::SceneObjectDeactivatedEventList.Subscribe(this, &KillAchievement::CheckForDone);
}

void KillAchievement::CheckForDone(engine::GameObject* unit) {
    if (m_unitType != TypeInfoScript::UnitType::Any && TypeInfoScript::UnitTypeOf(unit) != m_unitType) return;
    // Skips the other side: with m_isAllies false, an enemy compares true with false and is
    // counted, while a unit that is no enemy compares false with false and returns.
    if (MissionManagerScript::IsEnemy(unit) == m_isAllies) return;
    Count();
}

void KillAchievement::OnAchComplete() {
    AchievementData::OnAchComplete();
}

void KillAchievement::DeregisterAch() {
    AchievementData::DeregisterAch();
}

// Also reached through DeregisterAch, so a completed achievement stops listening.
void KillAchievement::Detach() {
    AchievementData::Detach();
    MessageManagerScript::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillAchievement::CheckForDone);
}

KillAchievement::~KillAchievement() {
    // The subscription refers to this object, so it must not outlive it, even when Detach was not
    // called before.
    MessageManagerScript::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillAchievement::CheckForDone);
}
