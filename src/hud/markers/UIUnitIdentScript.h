#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

class GameSoundScript;

/// A unit's screen marker: its team image at the unit (or an edge indicator with a chevron off screen),
/// health and damage bars, objective, challenge, laser and lock images, and an alpha that follows line of
/// sight, distance from the aim point, concealment, jamming and ECM zones.
class UIUnitIdentScript : public engine::Behaviour {
public:
    /// One team's look in the marker template.
    struct TeamInfo {
        /// Unit layers that belong to this team.
        int m_Layer = 0;
        engine::Ref<engine::Image> m_SpriteRef;
        /// Carries a canvas group whose alpha follows the marker's.
        engine::Ref<engine::GameObject> m_OffScreenSpriteRef;
        engine::Ref<engine::GameObject> m_OffScreenSpriteRefLeft;
        engine::Ref<engine::GameObject> m_OffScreenSpriteRefRight;
        engine::Ref<engine::GameObject> m_OffScreenSpriteRefTop;
        engine::Ref<engine::GameObject> m_OffScreenSpriteRefBottom;
        bool m_showOffScreenChevrons = true;
        /// Fades by distance inside the identification zone and hides outside it.
        bool m_FadeOnDistance = false;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_Layer", &TeamInfo::m_Layer}, std::pair{"m_SpriteRef", &TeamInfo::m_SpriteRef},
                std::pair{"m_OffScreenSpriteRef", &TeamInfo::m_OffScreenSpriteRef},
                std::pair{"m_OffScreenSpriteRefLeft", &TeamInfo::m_OffScreenSpriteRefLeft},
                std::pair{"m_OffScreenSpriteRefRight", &TeamInfo::m_OffScreenSpriteRefRight},
                std::pair{"m_OffScreenSpriteRefTop", &TeamInfo::m_OffScreenSpriteRefTop},
                std::pair{"m_OffScreenSpriteRefBottom", &TeamInfo::m_OffScreenSpriteRefBottom},
                std::pair{"m_showOffScreenChevrons", &TeamInfo::m_showOffScreenChevrons},
                std::pair{"m_FadeOnDistance", &TeamInfo::m_FadeOnDistance});
        }
    };

    int uiID = 100;
    std::vector<TeamInfo> m_TeamInfoList;
    engine::Ref<engine::Image> m_HealthBarSprite;
    engine::Ref<engine::Image> m_HealthBarBackSprite;
    float m_HealthBarPct = 1.0f;
    engine::Vector3 m_DefaultHealthBarScale = engine::Vector3::one();
    /// Shows the previous health fraction in white behind the bar.
    engine::Ref<engine::Image> m_DamageBarSprite;
    engine::Ref<engine::Image> m_MissionChallengeSprite;
    engine::Ref<engine::Image> m_MissionObjectiveSprite;
    engine::Ref<engine::Image> m_MissionObjectiveOffScreenSprite;
    engine::Ref<engine::Image> m_LaserDesignatorScreenSprite;
    bool isMissionObjective = false;
    bool isChallengeObjective = false;
    bool isLaserDesignated = false;
    bool m_IsLockedOn = false;
    engine::Ref<engine::Image> m_LockSprite;
    engine::Vector3 m_DefaultLockSpriteScale = engine::Vector3::one();
    engine::Ref<GameSoundScript> m_LockSound;
    /// Index into `m_TeamInfoList`; -1 until a team is assigned.
    int m_CurrentTeamInfo = -1;
    float m_DesiredLOSAlpha = 0.0f;
    /// Its alpha is the marker's current alpha.
    engine::Color m_Color{1, 1, 1, 0};
    bool m_OnScreen = false;
    float m_ScaleWaitTime = 0.0f;
    engine::Ref<engine::Transform> m_MainCameraTransform;
    float m_MinAlphaDistance = 100.0f;
    float m_MaxAlphaDistance = 350.0f;
    engine::Ref<engine::Transform> m_UnitTransform;
    bool m_InUnitIdentZone = false;
    bool m_InUnitECMZone = false;
    /// The marker may show only while set; a concealed unit clears it.
    bool m_IsNotSniper = true;
    bool m_IsGOSniper = false;
    bool isSAMLauncher = false;
    engine::Ref<engine::Transform> m_Transform;
    int m_TraceMask = 0;
    float m_SniperEffectTime = 4.0f;
    float StartTime = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnSetTeam(engine::GameObject* unit);
    void OnSetTeam(engine::GameObject* unit, bool hackerActive);
    void OnOnScreen(engine::GameObject* unit);
    void OnOffScreen(engine::GameObject* unit);
    void CheckForCheveronLeftRight(float x);
    void CheckForCheveronTopBottom(float y);
    /// Both checks in turn, for a point past a top or bottom edge and a side edge at once: the side's chevron
    /// is left shown as the two would leave it, without showing and hiding the other on the way.
    void CheckForCheveronCorner(float x, float y);
    void EnableDisableAllChevrons(bool on);
    void OnDamageTaken(float healthPct);
    void OnLockedOn();
    void OnLockLost();
    void UpdateSniperFunctionality();
    void OnEnterSniperFunctionality();
    void OnEXitSniperFunctionality() { m_IsNotSniper = false; }
    void OnGainedLOS() { m_DesiredLOSAlpha = 1.0f; }
    void OnLostLOS() { m_DesiredLOSAlpha = 0.0f; }
    void OnEnterUnitIdentZone() { m_InUnitIdentZone = true; }
    void OnExitUnitIdentZone() { m_InUnitIdentZone = false; }
    void OnEnterECMZone() { m_InUnitECMZone = true; }
    void OnExitECMZone() { m_InUnitECMZone = false; }
    void ECMZoneEmitterDestroyed() { m_InUnitECMZone = false; }
    void ActivateMarker(int id);
    void SetObjectiveTarget();
    void SetChallengeTarget();
    void DisableChallengeMarker();
    void SetLaserDesignatedIcon();
    void DisableLaserDesignator();
    void SetAsReinforcement() { m_Color = engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f); }
    void SetAsSabotage() { m_Color = engine::Color(1.0f, 0.0f, 1.0f, 1.0f); }
    void OnFOVChange();

    TeamInfo* CurrentTeam();
    /// The current team when it shows off-screen chevrons (and has an off-screen sprite), else nullptr.
    TeamInfo* ChevronTeam();

private:
    /// The target alpha of this frame from sight, concealment, jamming, zones and distance.
    float TargetAlpha();
    void PopTeamImages(const TeamInfo& team);
};
