#pragma once
#include <string>

#include "engine/Engine.h"
#include "missions/ObjectiveIndicator.h"

/// The main in-level HUD panel, on the scene object "QM7_HUDMainMenuPanel". For now the fire button with
/// its colours, the ammunition display and the stealth indicator.
class D_Panel_HUDMainMenu : public engine::Behaviour {
public:
    enum class FireButtonColor { Normal, Firing, Overheated };

    FireButtonColor m_FireButtonColor = FireButtonColor::Normal;
    bool m_OverheatIndicatorShown = false;
    float m_OverheatFraction = 0.0f;
    int m_AmmoInClip = 0;
    int m_AmmoClipSize = 0;
    engine::Vector3 m_LeftAmmoPosition;
    engine::Vector3 m_RightAmmoPosition;
    bool m_MissionOver = false;
    std::string m_StealthText;
    bool m_StealthExposed = false;
    /// The objective panel the referee fills.
    engine::Ref<ObjectiveIndicator> m_refObjectiveIndicator;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void WeaponFire();
    void WeaponStopFiring();
    void WeaponNormalColor() { m_FireButtonColor = FireButtonColor::Normal; }
    void WeaponFiringColor() { m_FireButtonColor = FireButtonColor::Firing; }
    void WeaponOverheatedColor() { m_FireButtonColor = FireButtonColor::Overheated; }
    void WeaponOverheatedColorLerp(float fraction) { m_OverheatFraction = fraction; }
    void WeaponChangeAmmoCount(int inClip, int clipSize);
    void WeaponAmmoSideLocation(const engine::Vector3& left, const engine::Vector3& right);

private:
    void OnStealthVisibility(bool exposed);
};
