/*
 * Counts removed units of one side and of the wanted type, and posts an alert when there are
 * enough.
 */
#include "missions/KillUnitData.h"

#include "missions/AlertPost.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

void KillUnitData::Init() {
    MM::SceneObjectDeactivatedEventList.Subscribe(this, &KillUnitData::OnGoDisabled);
}

void KillUnitData::Remove() {
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &KillUnitData::OnGoDisabled);
}

void KillUnitData::OnGoDisabled(engine::GameObject* unit) {
    if (!unit || (m_isAlly ? !MissionManagerScript::IsAlly(unit) : !MissionManagerScript::IsEnemy(unit)))
        return;
    if (TypeInfoScript::UnitTypeOf(unit) == m_unitType || static_cast<int>(m_unitType) == kAnyUnit)
        ++m_unitsKilled;
    if (m_unitsKilled < m_unitsToKill) return;
    // Unsubscribing comes before the post, so units removed as a result of it cannot trigger the
    // alert again.
    Remove();
    PostAlert(m_msgKey, m_priority);
}
