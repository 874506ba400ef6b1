#pragma once
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Dropdown.h"

/// Developer mission picker: lists every mission of the catalogue and launches the chosen one.
class MissionSelectTool : public engine::Behaviour {
public:
    engine::Ref<engine::Dropdown> m_missionDropDown;
    std::optional<std::string> m_selectMissionKey;

    void Awake() override;
    void ShowMissionList();
    void ChangeValue(int index);
    void LaunchMission();
};
