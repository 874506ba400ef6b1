/*
 * Starts every alert record with the level and stops it at the end; the records do the watching
 * themselves. The lists must hold the same records from Start to OnDestroy, so that each Init is
 * matched by a Remove.
 */
#include "missions/AlertMessageManager.h"

#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void AlertMessageManager::Start() {
    for (auto& r : m_pointReachedList) r.Init();
    for (auto& r : m_timeMsgList) r.Init();
    for (auto& r : m_killUnitsList) r.Init();
    // Health records also need the component to watch; the pointer is null if none was assigned.
    for (auto& r : m_playerHealthDataList) r.Init(m_playerHealth.get());
    for (auto& r : m_triggerDataList) r.Init();
    for (auto& r : m_projAlertList) r.Init();
    MM::SendHUDMessage.Subscribe(this, &AlertMessageManager::OnHUDMessage);
    MM::SetHUDBorderImageEvent(m_borderImageName);
    m_started = true;
}

void AlertMessageManager::OnDestroy() {
    // An object destroyed before its Start has nothing registered to take back.
    if (!m_started) return;
    for (auto& r : m_pointReachedList) r.Remove();
    for (auto& r : m_timeMsgList) r.Remove();
    for (auto& r : m_killUnitsList) r.Remove();
    for (auto& r : m_playerHealthDataList) r.Remove();
    for (auto& r : m_triggerDataList) r.Remove();
    for (auto& r : m_projAlertList) r.Remove();
    // The hub's event is static and outlives this object, so the subscription must not keep
    // pointing at it.
    MM::SendHUDMessage.Unsubscribe(this, &AlertMessageManager::OnHUDMessage);
}

ENGINE_COMPONENT(AlertMessageManager) {
    type.Field("m_playerHealth", &AlertMessageManager::m_playerHealth)
        .Field("m_pointReachedList", &AlertMessageManager::m_pointReachedList)
        .Field("m_timeMsgList", &AlertMessageManager::m_timeMsgList)
        .Field("m_killUnitsList", &AlertMessageManager::m_killUnitsList)
        .Field("m_playerHealthDataList", &AlertMessageManager::m_playerHealthDataList)
        .Field("m_triggerDataList", &AlertMessageManager::m_triggerDataList)
        .Field("m_projAlertList", &AlertMessageManager::m_projAlertList)
        .Field("m_borderImageName", &AlertMessageManager::m_borderImageName);
}
