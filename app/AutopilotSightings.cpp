/*
 * Prints what a player would notice in a level: its objectives, its mission messages and the first
 * sighting of each kind of unit. Each call compares the present scene with what earlier calls
 * remembered, so repeated calls print only what is new. A change of scene name wipes that memory
 * and the reporting starts afresh.
 */
#include <algorithm>
#include <cstdio>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionObjectiveBase.h"

void Autopilot::ReportLevel() {
    // What a player reads and sees of a level: its objectives once, as the panel words them, each mission
    // message as it shows, and each kind of unit the first time one comes into view.
    const std::string scene = SceneName();
    if (scene != m_reportedScene) {
        m_reportedScene = scene;
        m_kindsMet.clear();
        m_objectivesReported = false;
        m_messageShown.clear();
        m_objectiveLines = {};
    }
    if (!m_objectivesReported) {
        auto* holder = engine::GameObject::Find("MissionManager");
        auto* mission = holder ? holder->GetComponent<MissionManagerScript>() : nullptr;
        // Until the manager exists and holds objectives the flag stays false, so a later call
        // tries again.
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
    // The mission's messages as the player reads them on the HUD.
    auto* label = engine::GameObject::Find("MissionMessageCanvas/Message/Text");
    auto* text = label && label->activeInHierarchy() ? label->GetComponent<engine::Text>() : nullptr;
    // A hidden or missing label counts as an empty message, which clears the memory: the same
    // words shown again later are printed again.
    const std::string message = text ? text->text() : std::string();
    if (message != m_messageShown) {
        m_messageShown = message;
        if (!message.empty()) std::printf("autopilot: message: %s\n", message.c_str());
    }
    for (auto* go : engine::GameObject::AllInScenes(false)) {
        if (!go->activeInHierarchy() || go->CompareTag("Hovren")) continue;
        auto* info = go->GetComponent<TypeInfoScript>();
        if (!info || info->m_UnitType == TypeInfoScript::UnitType::None) continue;
        const std::string kind = TypeInfoScript::UnitTypeName(info->m_UnitType);
        // A kind is recorded only when a unit of it is in view, so one out of sight leaves the
        // kind open for another unit or a later call.
        if (m_kindsMet.count(kind) || !InView(*go)) continue;
        m_kindsMet.insert(kind);
        std::printf("autopilot: meets %s '%s'\n", kind.c_str(), go->name().c_str());
    }
}
