/*
 * Carries an objective from set-up to completion for one of two owners, a campaign referee or a
 * PvP controller. Init stores the owner and the HUD slot and clears old listeners, so listeners
 * have to subscribe after it. Completion then reports the key and slot to them, while progress
 * goes to the HUD through the hub under that same slot.
 */
#include "missions/MissionObjectiveBase.h"

#include <cstdio>
#include <memory>

#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "pvp/PVPLevelController.h"

using MM = MessageManagerScript;

namespace {
std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
}  // namespace

// The record lives in a function static, so the returned reference and the pointer kept by
// GlobalManager hold only until the next call replaces it.
MissionObjectiveBase& MissionObjectiveBase::RecordPlayerDeath() {
    static std::unique_ptr<MissionObjectiveBase> record;
    auto* gm = GlobalManager::Get();
    if (gm) gm->m_ResultScreenObjectives.clear();
    record = engine::DataAsset::CreateInstance<MissionObjectiveBase>();
    record->m_loseResultKey = "key_ResultScreen_PlayerDeath";
    if (gm) gm->m_lastCompleteObjective = record.get();
    return *record;
}

void MissionObjectiveBase::Init(MissionManagerScript* missionManager) {
    // A null referee leaves both owner links and the HUD slot untouched; the PvP overload relies
    // on this.
    if (missionManager) {
        m_missionManager = missionManager;
        m_pvpController = nullptr;
    }
    if (m_showInHUD && missionManager) m_hudIndexValue = missionManager->HudSlotIndex();
    MissionCompleteEvent.Clear();
    m_isDone = false;
}

void MissionObjectiveBase::Init(PVPLevelController* controller) {
    m_missionManager = nullptr;
    m_pvpController = controller;
    if (m_showInHUD && controller) m_hudIndexValue = controller->HudSlotIndex();
    // The kind's own set-up (counters, subscriptions, first progress text) runs as for a referee.
    Init(static_cast<MissionManagerScript*>(nullptr));
}

void MissionObjectiveBase::EndMission(MissionManagerScript::MissionState state) const {
    if (auto* referee = Referee())
        referee->EndMission(state);
    else if (m_pvpController)
        m_pvpController->EndMission(state);
}

bool MissionObjectiveBase::PvPMatchGoesOn() const {
    return m_pvpController && !m_pvpController->m_hasMissionEnded;
}

// Unlike Init, this keeps the owner and the HUD slot.
void MissionObjectiveBase::Reset() {
    MissionCompleteEvent.Clear();
    m_isDone = false;
}

void MissionObjectiveBase::OnObjectiveComplete() {
    if (m_isDone) return;
    // Set before the raise, so a listener that completes the objective again returns at once.
    m_isDone = true;
    if (!MissionCompleteEvent.empty()) {
        MissionCompleteEvent.Raise(m_objectiveKey, m_hudIndexValue);
        MissionCompleteEvent.Clear();
    }
}

void MissionObjectiveBase::SubscribeMissionEnd() {
    MM::MissionEndEventList.Subscribe(this, &MissionObjectiveBase::OnMissionEnd);
}

void MissionObjectiveBase::OnMissionEnd(MissionManagerScript::MissionState) {
    // Stays subscribed while the PvP match goes on, and lets go only once the controller has ended
    // it.
    if (PvPMatchGoesOn()) return;
    MM::MissionEndEventList.Unsubscribe(this, &MissionObjectiveBase::OnMissionEnd);
}

// Pads to two digits: 7 of 12 is sent as "07" and "12", while 100 stays "100".
void MissionObjectiveBase::PublishCount(int left, int total) const {
    if (m_showInHUD) MM::MissionUpdateInfo(TwoDigits(left), TwoDigits(total), m_hudIndexValue);
}

void MissionObjectiveBase::PublishText(const std::string& left) const {
    if (m_showInHUD) MM::MissionUpdateInfo(left, "", m_hudIndexValue);
}

ENGINE_COMPONENT(MissionObjectiveBase) {
    type.Base<engine::DataAsset>()
        .Field("m_objectiveKey", &MissionObjectiveBase::m_objectiveKey)
        .Field("m_myType", &MissionObjectiveBase::m_myType)
        .Field("m_showInHUD", &MissionObjectiveBase::m_showInHUD)
        .Field("m_textColor", &MissionObjectiveBase::m_textColor)
        .Field("m_descriptionKey", &MissionObjectiveBase::m_descriptionKey)
        .Field("m_winResultKey", &MissionObjectiveBase::m_winResultKey)
        .Field("m_loseResultKey", &MissionObjectiveBase::m_loseResultKey)
        .Field("m_iconName", &MissionObjectiveBase::m_iconName)
        .Field("m_isNeutralObj", &MissionObjectiveBase::m_isNeutralObj);
}
