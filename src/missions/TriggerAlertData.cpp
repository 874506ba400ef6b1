/*
 * Compares each trigger-enter event with the stored name and posts the alert on an exact match,
 * staying subscribed until Remove.
 */
#include "missions/TriggerAlertData.h"

#include "missions/AlertPost.h"
#include "missions/TutorialManager.h"

using MM = MessageManagerScript;

void TriggerAlertData::Init() {
    MM::TriggerEnterEvent.Subscribe(this, &TriggerAlertData::OnTriggered);
}

void TriggerAlertData::Remove() {
    MM::TriggerEnterEvent.Unsubscribe(this, &TriggerAlertData::OnTriggered);
}

void TriggerAlertData::OnTriggered(const std::string& triggerName) {
    if (triggerName != m_triggerName) return;
    // Two tutorial triggers also report an analytics step; the alert is posted either way.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && (triggerName == "BozoMessageTrigger1" || triggerName == "BozoMessageTrigger2"))
        tutorial->SendKVA("FTUE_1", "BOZO_Msg_displayed");
    PostAlert(m_msgKey, m_priority);
}
