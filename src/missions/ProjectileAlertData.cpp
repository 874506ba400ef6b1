/*
 * Listens for projectile launches and posts an alert for each one that passes the name filter and
 * whose target fits the configured kind. A post leaves the subscription in place, so alerts repeat
 * until Remove is called.
 */
#include "missions/ProjectileAlertData.h"

#include "core/foundations/TextHelpers.h"
#include "missions/AlertPost.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

void ProjectileAlertData::Init() {
    MM::ProjectileEventList.Subscribe(this, &ProjectileAlertData::OnProjFired);
}

void ProjectileAlertData::Remove() {
    MM::ProjectileEventList.Unsubscribe(this, &ProjectileAlertData::OnProjFired);
}

void ProjectileAlertData::OnProjFired(const std::string& projName, engine::Transform* target) {
    // An empty filter name accepts every projectile.
    if (!m_projName.empty() && TextHelpers::Trim(m_projName) != TextHelpers::Trim(projName)) return;
    // A launch without a present target posts nothing, even when the target type is None.
    if (!engine::IsPresent(target)) return;
    engine::GameObject* unit = target->gameObject();
    const bool matches = (m_targetType == eTargetType::Ally && MissionManagerScript::IsAlly(unit)) ||
                         (m_targetType == eTargetType::Enemy && MissionManagerScript::IsEnemy(unit)) ||
                         (m_targetType == eTargetType::Hovren && unit->CompareTag("Hovren")) ||
                         m_targetType == eTargetType::None;
    if (matches) PostAlert(m_msgKey, m_priority);
}
