/*
 * Feeds a tutorial level's start and its in-level events into TutorialManager, which holds the
 * current state. The two message lists are joined in Awake, before Start raises the progression
 * event, and left in OnDestroy. That event reaches OnTutorialProgression here as well as other
 * listeners, and the handler picks its action from the state at that moment. Both handlers fetch
 * TutorialManager afresh and do nothing without it.
 */
#include "missions/TutorialMissionManager.h"

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "menu/popups/PopupController.h"
#include "missions/TutorialManager.h"

using MM = MessageManagerScript;

void TutorialMissionManager::Awake() {
    MM::TutorialProgressionEventList.Subscribe(this, &TutorialMissionManager::OnTutorialProgression);
    MM::PlayerFiredCountermeasuresEventList.Subscribe(this, &TutorialMissionManager::OnCountermeasuresFired);
}

void TutorialMissionManager::OnDestroy() {
    MM::TutorialProgressionEventList.Unsubscribe(this, &TutorialMissionManager::OnTutorialProgression);
    MM::PlayerFiredCountermeasuresEventList.Unsubscribe(this,
                                                        &TutorialMissionManager::OnCountermeasuresFired);
}

void TutorialMissionManager::Start() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) {
        engine::Debug::LogError("TutorialMissionManager: the level runs without the tutorial");
        return;
    }
    // The state tells which mission this level is. A state outside the three sends no analytics,
    // but the set-up below still runs.
    switch (tutorial->CurrentState()) {
        case TutorialManager::S3_GO_TO_MISSION:
            TutorialManager::SendKVA("FTUE_3", "Mission_3_Start");
            break;
        case TutorialManager::PVP_LEVEL_2:
            TutorialManager::SendKVA("FTUE_2", "Mission_2_Start");
            break;
        case TutorialManager::PVP_LEVEL_1:
            TutorialManager::SendKVA("FTUE_1", "Mission_1_Start");
            break;
        default:
            break;
    }
    // A reference that is already set is kept; the tag search is the fallback. If neither gives a
    // controller, god mode is skipped and the level still starts.
    if (!m_PlayerHovrenControllerScript)
        if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
            m_PlayerHovrenControllerScript = hovren->GetComponent<PlayerHovrenControllerScript>();
    if (m_PlayerHovrenControllerScript)
        if (auto* health = m_PlayerHovrenControllerScript->GetComponent<HealthScript>())
            health->m_GodMode = true;
    // Raised last, so god mode is already on when a listener moves the tutorial forward.
    MM::TutorialProgressionEvent();
}

void TutorialMissionManager::ChangeState() {
    if (!PopupController::Instance()) {
        Invoke("ChangeState", 0.5f);
        return;
    }
    MM::TutorialProgressionEvent();
}

void TutorialMissionManager::OnCountermeasuresFired(int) {
    auto* tutorial = TutorialManager::Get();
    // The state check keeps countermeasures fired at another moment from advancing the tutorial.
    if (tutorial && tutorial->CurrentState() == TutorialManager::TAP_ON_MISSILE) tutorial->EventTrigged();
}

void TutorialMissionManager::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    if (tutorial->CurrentState() == TutorialManager::CINE_COMMANDCENTER_DESC_1) {
        for (auto& object : m_Environment)
            if (object) object->SetActive(false);
    } else if (tutorial->CurrentState() == TutorialManager::S6_GO_TO_MISSION) {
        // Reaching this state inside the level counts as the mission's start, so the state is
        // completed at once.
        tutorial->EventTrigged();
    }
}

ENGINE_COMPONENT(TutorialMissionManager) {
    type.Field("m_Environment", &TutorialMissionManager::m_Environment)
        .Field("m_PlayerHovrenControllerScript", &TutorialMissionManager::m_PlayerHovrenControllerScript)
        .Method("ChangeState", &TutorialMissionManager::ChangeState);
}
