#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "hud/framework/F_Panel.h"
#include "missions/MissionManagerScript.h"
#include "missions/ObectiveIndicatorObject.h"

/// The HUD's objective panel: a row of tabs that the referee fills, which slide open in the intro, close
/// again (all but the main one), open on a tap, and all stay open once the mission has ended.
class ObjectiveIndicator : public F_Panel {
public:
    static inline const std::string SLIDE_ANIM_IN = "in";
    static inline const std::string SLIDE_ANIM_OUT = "out";

    std::vector<ObectiveIndicatorObject> objectiveObjects;
    /// "EndPosition" is its open pose.
    engine::Ref<F_Animator> animateIn;
    bool animatingTab = false;
    float waitBeforeClose = 5.0f;
    float waitBetweenOpens = 0.5f;
    int previousTabMoved = -1;
    bool finishedIntroAnim = false;
    std::vector<bool> closeOnIntroFinish;
    bool stayOpen = false;
    bool stayOpenMissionEnd = false;
    /// Slots in use, set by the controller that loads the objectives.
    int ObjectiveCount = 0;
    /// Colour of a time text at 10 seconds left.
    engine::Color warningColor{1, 0, 0, 1};

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Shows the slot with its description, colour and icon; a slot the panel lacks shows nothing.
    void SetObjectives(const std::string& description, int slot, const engine::Color& textColor,
                       const std::string& iconName, bool isWin);
    void RegisterMissionInfo();
    void UpdateMissionInfo(const std::string& left, const std::string& total, int slot);
    /// The first parameter is the slot.
    engine::Routine ToggleObjectiveTab(Parameters parameters);
    void ToggleObjectiveTab1(int slot);
    engine::Routine PlayIntroAnimation();
    engine::Routine PlaySuccessAnimation(int slot);
    engine::Routine PlayFailAnimation(int slot);
    void OnObjectiveComplete(const std::string& key, int slot);
    void ToggleInformation(int slot, bool shown);
    void SetToFinalPosition(bool forceOpen);

protected:
    const FunctionTable& PanelMembers() const override;

private:
    ObectiveIndicatorObject* Slot(int slot);
    engine::Routine PlayMovementAnimation(int slot, std::string animationName);
    engine::Routine PlayStateAnimation(int slot, bool succeeded);
    engine::Routine ToggleTab(int slot);
    void ShowState(ObectiveIndicatorObject& o, bool succeeded);
    bool IsClosed(const ObectiveIndicatorObject& o) const;
    void OnMissionEnd(MissionManagerScript::MissionState state);

    bool m_registered = false;
    bool m_started = false;
};
