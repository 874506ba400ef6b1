#pragma once
#include <vector>

#include "engine/Engine.h"

/// The Hovren's profile of one of its weapons: camera speed and view while it is current, firing style,
/// critical-strike chance and the targets painted for a salvo.
class HovrenWeaponScript : public engine::Behaviour {
public:
    float m_lowCameraDragSpeed = 100.0f;
    float m_mediumCameraDragSpeed = 100.0f;
    float m_highCameraDragSpeed = 100.0f;
    float m_CameraDragSpeed = 100.0f;  ///< chosen from the drag-sensitivity setting when created
    float m_CameraFov = 45.0f;
    float m_CriticalStrikeCameraFov = 0.0f;  ///< ≤ 0 means the normal view
    float m_criticalStrikeChance = 0.0f;     ///< percent
    bool m_CanDoCriticalStrike = false;
    bool m_CanZoomIn = false;
    bool m_FireOnTouch =
        false;                  ///< touch-aimed: the fire button does not fire it unless it is a salvo weapon
    bool m_FireOnHold = false;  ///< a held finger fires at the point under it (or paints)
    bool m_SalvoOnRelease = false;  ///< holding paints targets, the fire button launches the salvo
    bool m_ContinueFiringOnDrag = false;
    bool m_IsFiring = false;
    std::vector<engine::Ref<engine::GameObject>> m_SalvoTargetList;  ///< first painted first
    engine::Vector3 m_CameraShakeOffset{0.25f, 0.25f, 0.0f};

    void Awake() override;
    void Start() override;

    /// Aim speed for a drag-sensitivity setting (1 low, 2 medium, 3 high, else 100).
    float DragSpeedForSensitivity(int sensitivity) const;
};
