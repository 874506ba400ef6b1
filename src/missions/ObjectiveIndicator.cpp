#include "missions/ObjectiveIndicator.h"

#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void ObjectiveIndicator::SetObjectives(const std::string& description, int slot,
                                       const engine::Color& textColor, const std::string& iconName, bool) {
    if (slot < 0 || slot >= static_cast<int>(objectiveObjects.size())) return;
    Slot& s = objectiveObjects[static_cast<std::size_t>(slot)];
    s.shown = true;
    s.description = description;
    s.textColor = textColor;
    s.iconName = iconName;
}

void ObjectiveIndicator::RegisterMissionInfo() {
    if (m_registered) return;
    MM::MissionUpdateInfoList.Subscribe(this, &ObjectiveIndicator::UpdateMissionInfo);
    m_registered = true;
}

void ObjectiveIndicator::UpdateMissionInfo(const std::string& left, const std::string& total, int slot) {
    if (slot < 0 || slot >= static_cast<int>(objectiveObjects.size())) return;
    objectiveObjects[static_cast<std::size_t>(slot)].progress = total.empty() ? left : left + "/" + total;
}

void ObjectiveIndicator::OnDestroy() {
    MM::MissionUpdateInfoList.Unsubscribe(this, &ObjectiveIndicator::UpdateMissionInfo);
}

ENGINE_COMPONENT(ObjectiveIndicator) {
    type.Field("ObjectiveCount", &ObjectiveIndicator::ObjectiveCount);
}
