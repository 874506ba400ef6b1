/*
 * Fills a drop-down with mission keys and launches the chosen one. Awake registers the panel with
 * the debugger component and hides it; ChangeValue stores the key of the picked option;
 * LaunchMission looks the mission up again by that key, sets it and a suitable aircraft on the
 * manager, and asks the UI manager to load the level.
 */
#include "menu/devtools/MissionSelectTool.h"

#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/devtools/DebuggerSystem.h"
#include "menu/services/UIManager.h"

ENGINE_COMPONENT(MissionSelectTool) {
    type.Field("m_missionDropDown", &MissionSelectTool::m_missionDropDown);
    type.Method("ShowMissionList", &MissionSelectTool::ShowMissionList);
    type.Method("ChangeValue", &MissionSelectTool::ChangeValue);
    type.Method("LaunchMission", &MissionSelectTool::LaunchMission);
}

void MissionSelectTool::Awake() {
    if (auto* gm = GlobalManager::Get())
        if (auto* debugger = gm->GetComponent<DebuggerSystem>()) debugger->m_missionSelectTool = gameObject();
    // Filled before the object is switched off, so the list is ready when the panel is first
    // shown.
    ShowMissionList();
    gameObject()->SetActive(false);
}

void MissionSelectTool::ShowMissionList() {
    auto* gm = GlobalManager::Get();
    if (!m_missionDropDown || !gm || !gm->m_dataWarehouse) return;
    std::vector<std::string> keys;
    for (const auto& m : gm->m_dataWarehouse->m_missionDataManager.GetAllMissions())
        if (m) keys.push_back(m->Key());
    m_missionDropDown->AddOptions(keys);
}

// An index outside the options is ignored and the earlier choice stays.
void MissionSelectTool::ChangeValue(int index) {
    if (!m_missionDropDown || index < 0 || index >= static_cast<int>(m_missionDropDown->options.size()))
        return;
    m_selectMissionKey = m_missionDropDown->options[static_cast<std::size_t>(index)].text;
}

void MissionSelectTool::LaunchMission() {
    auto* gm = GlobalManager::Get();
    // The key is unset until ChangeValue has stored one, and then there is nothing to launch.
    if (!m_selectMissionKey || !gm || !gm->m_dataWarehouse) return;
    auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(*m_selectMissionKey);
    if (!mission) return;
    gm->m_CurrentSelectedMission = mission;
    // A try-before-buy mission skips this step, so the equipped aircraft is not replaced here.
    if (mission->MissionCategory() != eMissionCategory::Try_Before_Buy) {
        // Any required type other than LOWALITITUDE gets "veh_high1", while the type itself is
        // passed on unchanged.
        const bool low = mission->RequiredVehicle() == eVehicleType::LOWALITITUDE;
        gm->SetEquippedHAORLAVehicle(low ? "veh_low1" : "veh_high1", mission->RequiredVehicle());
    }
    // Found by its object name; without it the mission and aircraft stay selected but no level is
    // loaded.
    if (auto* go = engine::GameObject::Find("UIManager"))
        if (auto* ui = go->GetComponent<UIManager>()) ui->LoadLevel(mission->m_levelToLoad, false);
}
