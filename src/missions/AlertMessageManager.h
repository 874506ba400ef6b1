#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "missions/KillUnitData.h"
#include "missions/PlayerHealthAlert.h"
#include "missions/PointReachData.h"
#include "missions/ProjectileAlertData.h"
#include "missions/TimeMsgData.h"
#include "missions/TriggerAlertData.h"

class HealthScript;

/// A level's scripted alerts: each record watches one hub event and posts its localised message on the
/// hub's prioritised HUD message, once or every time.
class AlertMessageManager : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_playerHealth;
    std::vector<PointReachData> m_pointReachedList;
    std::vector<TimeMsgData> m_timeMsgList;
    std::vector<KillUnitData> m_killUnitsList;
    std::vector<PlayerHealthAlert> m_playerHealthDataList;
    std::vector<TriggerAlertData> m_triggerDataList;
    std::vector<ProjectileAlertData> m_projAlertList;
    std::string m_borderImageName = "blackborder";

    void Start() override;
    void OnDestroy() override;

private:
    void OnHUDMessage(const std::string&, float) {}
    bool m_started = false;
};
