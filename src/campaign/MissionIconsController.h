#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/MissionData.h"

class UIManager;

/// One mission icon on the campaign map: category and threat-rating colours, the completed look, the
/// completion animation of the mission just won, the grind cooldown, the ripple of the chosen icon and the
/// aircraft rise that allows choosing during the tutorial.
class MissionIconsController : public engine::Behaviour {
public:
    std::shared_ptr<MissionData> m_missionInfo;
    engine::Ref<UIManager> m_uiManagerRef;
    engine::Ref<engine::GameObject> m_missionIconGO;
    engine::Ref<engine::Image> m_missionIcon;
    engine::Ref<engine::Image> m_missionIconBG;
    engine::Ref<engine::Image> m_missionIconGlowBG;
    engine::Ref<engine::Image> m_vehicleIcon;
    engine::Ref<engine::TweenAnimation> m_vehicleIconAnim;
    float m_vehicleIconStartPos = 0.0f;
    float m_vehicleIconEndPos = 0.0f;
    float m_vehicleIconMoveUpDuration = 0.3f;
    engine::Ref<engine::GameObject> m_missionCompletedTickMark;
    engine::Ref<engine::GameObject> m_bossCompleteVFX;
    engine::Ref<engine::GameObject> m_grindTimerInfoContainer;
    engine::Ref<engine::Text> m_grindTimerText;
    engine::Ref<engine::GameObject> m_selectedMissionRippleGO;
    float m_rippleEffectDelayTime = 1.0f;
    engine::Color m_progressionGrindTBBIconBGColor = engine::Color::white();
    engine::Color m_progressionGrindTBBIconGlowBGColor = engine::Color::white();
    engine::Color m_bossIconBGColor = engine::Color::white();
    engine::Color m_bossIconGlowBGColor = engine::Color::white();
    engine::Color m_miniBossIconBGColor = engine::Color::white();
    engine::Color m_miniBossIconGlowBGColor = engine::Color::white();
    engine::Color m_bGTRLowColor = engine::Color::white();
    engine::Color m_glowBGTRLowColor = engine::Color::white();
    engine::Color m_bGGreyedOutColor = engine::Color::white();
    engine::Color m_glowBGGreyedOutColor = engine::Color::white();
    bool m_startCalled = false;
    /// Read by the map before the first frame, so it starts open; the tutorial closes it until the rise.
    bool m_EnableInteraction = true;
    bool m_isGrindMissionTimerOn = false;
    bool m_rippleIsOn = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The loadout of the mission's altitude reaches the required rating (premium slots left out).
    bool CheckTRMatch() const;
    void SetMissionIconBGColor();
    /// Category colours on a rating match, low-rating colours otherwise.
    void CheckLowRating();
    void CheckForMissionCompleteAnimation();
    void MissionVehicleCheckMarkAnimation();
    void OnCheckMarkAnimComplete();
    void StartVehicleMovement(float delay);
    void EnableDisableAircraftImage(bool on);
    void EnableAndScaleMissionIconGO();
    void EnableDisableGrindTimerInfo(bool show);
    void ToggleRippleEffect(bool on);
    void SetGrindTimerText(const std::string& text);
    /// One ripple cycle; schedules the next (reached by name).
    void RippleCycle();

private:
    engine::Routine CompletionRoutine();
    engine::Routine VehicleMovement(float delay);
    void SetMissionIcon();
    bool IsLastPlayed() const;
    bool m_listeningAllMissions = false;
};
