/*
 * Hooks the mission label to the hub's HUD messages from Start until OnDestroy, where the
 * subscription must be taken back.
 */
#include "missions/MissionMessaging.h"

#include "core/events/MessageManagerScript.h"
#include "menu/animation/FadeingOut.h"

using MM = MessageManagerScript;

void MissionMessaging::Start() {
    MM::SendHUDMessage.Subscribe(this, &MissionMessaging::HudMsgRecieved);
}

void MissionMessaging::OnDestroy() {
    MM::SendHUDMessage.Unsubscribe(this, &MissionMessaging::HudMsgRecieved);
}

void MissionMessaging::HudMsgRecieved(const std::string& text, float priority) {
    // Equal priority is dropped too: while 6 is stored on the label, another 6 is ignored and 7
    // replaces it.
    if (!m_MissionMessagingObj || priority <= m_MissionMessagingObj->m_priorityofMsg) return;
    m_MissionMessagingObj->gameObject()->SetActive(true);
    m_MissionMessagingObj->ShowMessage(text, priority);
}

ENGINE_COMPONENT(MissionMessaging) {
    type.Field("m_MissionMessagingObj", &MissionMessaging::m_MissionMessagingObj);
}
