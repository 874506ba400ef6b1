#include "missions/ProjectileAlertData.h"

#include "missions/AlertPost.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void ProjectileAlertData::Init() {
    MM::ProjectileEventList.Subscribe(this, &ProjectileAlertData::OnProjFired);
}

void ProjectileAlertData::Remove() {
    MM::ProjectileEventList.Unsubscribe(this, &ProjectileAlertData::OnProjFired);
}

void ProjectileAlertData::OnProjFired(const std::string& projName, engine::Transform* target) {
    if (!m_projName.empty() && Trim(m_projName) != Trim(projName)) return;
    if (!engine::IsPresent(target)) return;
    engine::GameObject* unit = target->gameObject();
    const bool matches = (m_targetType == eTargetType::Ally && MissionManagerScript::IsAlly(unit)) ||
                         (m_targetType == eTargetType::Enemy && MissionManagerScript::IsEnemy(unit)) ||
                         (m_targetType == eTargetType::Hovren && unit->CompareTag("Hovren")) ||
                         m_targetType == eTargetType::None;
    if (matches) PostAlert(m_msgKey, m_priority);
}
