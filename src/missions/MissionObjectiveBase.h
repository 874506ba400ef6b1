#pragma once
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "missions/MissionManagerScript.h"
#include "missions/eObjectiveType.h"

class PVPLevelController;

/// Base of the objective content assets ("MissionObjectives/" + key). An asset outlives its level and is
/// used again by every level naming its key, so what it counts is reset in `Init` and `Reset`, never in a
/// constructor.
class MissionObjectiveBase : public engine::DataAsset {
public:
    std::string m_objectiveKey;
    eObjectiveType m_myType = eObjectiveType::KillUnit;
    bool m_showInHUD = true;
    engine::Color m_textColor = engine::Color(1, 1, 1, 1);
    std::string m_descriptionKey;
    std::string m_winResultKey;
    std::string m_loseResultKey;
    std::string m_iconName;
    bool m_isNeutralObj = false;
    bool m_isDone = false;
    /// Completion listeners (objective key, HUD slot); raised at most once between two `Init` calls.
    engine::Event<const std::string&, int> MissionCompleteEvent;
    float m_thresholdCount = 0.0f;
    float m_acquiredCount = 0.0f;
    int m_hudIndexValue = -1;
    engine::Ref<MissionManagerScript> m_missionManager;
    /// The PvP mission controller that set the objective up; its ends go to the hub's mission end.
    engine::Ref<PVPLevelController> m_pvpController;

    MissionObjectiveBase() = default;
    MissionObjectiveBase(const MissionObjectiveBase&) = delete;
    MissionObjectiveBase& operator=(const MissionObjectiveBase&) = delete;

    const engine::Color& TextColor() const { return m_textColor; }
    void SetTextColor(const engine::Color& c) { m_textColor = c; }
    const std::string& WinDescKey() const { return m_winResultKey; }
    const std::string& LoseDescKey() const { return m_loseResultKey; }
    const std::string& ObjectiveKey() const { return m_objectiveKey; }
    const std::string& DescKey() const { return m_descriptionKey; }
    const std::string& iconName() const { return m_iconName; }
    bool IsDone() const { return m_isDone; }
    eObjectiveType MyType() const { return m_myType; }
    void SetMyType(eObjectiveType t) { m_myType = t; }
    bool ShowInHUD() const { return m_showInHUD; }
    bool IsNeutralObj() const { return m_isNeutralObj; }
    float ThresholdCount() const { return m_thresholdCount; }
    float AcquiredCount() const { return m_acquiredCount; }

    /// Remembers the referee (a missing one keeps the previous), takes its HUD slot when shown, drops the
    /// completion listeners and clears done.
    virtual void Init(MissionManagerScript* missionManager);
    /// Sets the objective up for a PvP mission: no referee, the controller's HUD slot, and the objective's
    /// end raised on the hub.
    void Init(PVPLevelController* controller);
    virtual void Reset();
    /// Once per set-up: marks done and raises the completion to the listeners, then drops them.
    virtual void OnObjectiveComplete();
    /// Removes the objective's own mission-end subscription.
    virtual void OnMissionEnd(MissionManagerScript::MissionState endState);

    /// Subscribes `OnMissionEnd` to the hub's mission-end event (the referee does this when it loads it).
    void SubscribeMissionEnd();

    /// The aircraft's death as the decisive objective: the result screen's rows so far are dropped and a new
    /// record, explained as the player's death, becomes the last completed objective. One record at a time,
    /// outliving the level.
    static MissionObjectiveBase& RecordPlayerDeath();

protected:
    /// Publishes "{0:00}" of "{0:00}" to the objective panel, only when shown in the HUD.
    void PublishCount(int left, int total) const;
    /// Publishes a text without a total, only when shown in the HUD.
    void PublishText(const std::string& left) const;
    /// The referee when it still exists.
    MissionManagerScript* Referee() const { return m_missionManager.get(); }
    /// In a PvP mission every met win objective counts down the controller's win objectives until the last:
    /// while the controller has not ended the match, the objectives keep counting.
    bool PvPMatchGoesOn() const;
    /// Ends the mission through the referee, or through the PvP controller; nothing without either.
    void EndMission(MissionManagerScript::MissionState state) const;
};
