/*
 * Shows a countdown from the published mission duration and completes the objective when the time
 * limit is passed. Init subscribes; expiry, mission end and Reset each unsubscribe.
 */
#include "missions/TimeObjective.h"

#include "core/events/MessageManagerScript.h"
#include "core/foundations/UtilityClass.h"

using MM = MessageManagerScript;

void TimeObjective::Init(MissionManagerScript* missionManager) {
    MissionObjectiveBase::Init(missionManager);
    m_thresholdCount = static_cast<float>(m_timeLimit);
    MM::SetStatEventList.Subscribe(this, &TimeObjective::CheckForDone);
    PublishText(GeneralUtils::UtilityClass::CovertTimeToString(static_cast<float>(m_timeLimit)));
}

void TimeObjective::CheckForDone(const std::string& stat, float value) {
    if (m_isDone || stat != "MissionDuration") return;
    // The elapsed time is cut to whole seconds before subtracting: with a limit of 90, a value of
    // 30.7 shows the text for 60.
    PublishText(GeneralUtils::UtilityClass::CovertTimeToString(
        static_cast<float>(m_timeLimit - static_cast<int>(value))));
    // Reaching the limit exactly doesn't expire it; the value must be greater.
    if (value <= static_cast<float>(m_timeLimit)) return;
    MissionObjectiveBase::OnObjectiveComplete();
    MM::SetStatEventList.Unsubscribe(this, &TimeObjective::CheckForDone);
    // A neutral objective completes at expiry without ending the mission.
    if (m_isNeutralObj) return;
    EndMission(MissionManagerScript::MissionState::Failed_TimeExpired);
}

void TimeObjective::OnMissionEnd(MissionManagerScript::MissionState endState) {
    // While a PvP match goes on, the subscription stays, so the countdown keeps running.
    if (PvPMatchGoesOn()) return;
    MM::SetStatEventList.Unsubscribe(this, &TimeObjective::CheckForDone);
    MissionObjectiveBase::OnMissionEnd(endState);
}

void TimeObjective::Reset() {
    MissionObjectiveBase::Reset();
    MM::SetStatEventList.Unsubscribe(this, &TimeObjective::CheckForDone);
}

ENGINE_COMPONENT(TimeObjective) {
    type.Base<MissionObjectiveBase>().Field("m_timeLimit", &TimeObjective::m_timeLimit);
}
