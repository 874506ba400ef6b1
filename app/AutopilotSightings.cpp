#include <algorithm>
#include <cstdio>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionObjectiveBase.h"

void Autopilot::ReportLevel() {
    // What a player reads and sees of a level is reported once per level: its objectives as the panel
    // words them, and each kind of unit the first time one comes into view.
    const std::string scene = SceneName();
    if (scene != m_reportedScene) {
        m_reportedScene = scene;
        m_kindsMet.clear();
        m_objectivesReported = false;
    }
    if (!m_objectivesReported) {
        auto* holder = engine::GameObject::Find("MissionManager");
        auto* mission = holder ? holder->GetComponent<MissionManagerScript>() : nullptr;
        if (mission && !mission->m_allObjectives.empty()) {
            m_objectivesReported = true;
            for (const auto& objective : mission->m_allObjectives) {
                if (!objective) continue;
                const bool win = std::find(mission->m_winObjs.begin(), mission->m_winObjs.end(), objective) !=
                                 mission->m_winObjs.end();
                std::printf("autopilot: objective: %s (%s%s)\n",
                            LocalizationManager::GetTranslation(objective->DescKey()).c_str(),
                            win ? "win" : "lose", objective->ShowInHUD() ? "" : ", not shown");
            }
        }
    }
    for (auto* go : engine::GameObject::AllInScenes(false)) {
        if (!go->activeInHierarchy() || go->CompareTag("Hovren")) continue;
        auto* info = go->GetComponent<TypeInfoScript>();
        if (!info || info->m_UnitType == TypeInfoScript::UnitType::None) continue;
        const std::string kind = TypeInfoScript::UnitTypeName(info->m_UnitType);
        if (m_kindsMet.count(kind) || !InView(*go)) continue;
        m_kindsMet.insert(kind);
        std::printf("autopilot: meets %s '%s'\n", kind.c_str(), go->name().c_str());
    }
}
