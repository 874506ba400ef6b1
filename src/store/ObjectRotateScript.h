#pragma once
#include "core/shared/HovrenCameraSettings.h"
#include "engine/Engine.h"

/// Turns its object about its own up axis every physics step: the Hovren's orbit anchor in levels, a
/// turntable in menus. On the anchor (tag "HovrenAnchor") a pressure press on the HUD's fire button slows
/// the orbit and narrows the main camera's view, the harder the press the more.
class ObjectRotateScript : public engine::Behaviour {
public:
    bool m_RandomizeLookFrom = true;
    /// Degrees per second per unit of orbit speed; only y is used.
    engine::Vector3 m_RotateRate{0.0f, 1.0f, 0.0f};
    float m_orbitSpeed = 1.0f;
    float m_maxOrbitSpeed = 1.0f;
    float m_timer = 0.0f;
    bool m_isReg = false;
    engine::Ref<engine::GameObject> hudMainMenuPanel;
    /// Degrees of view a full press takes away; -1 while no press is being measured.
    float m_zoomDiff = -1.0f;
    float m_basefov = 0.0f;
    float m_finalFov = 0.0f;
    /// Set while a pressure touch eases the main camera's view in; the Hovren leaves the view alone then. The
    /// flag is the camera settings' own, so the aircraft reads it without reaching into the store.
    static inline bool& m_isZoominIn = HovrenCameraSettings::pressureZoomActive;

    float OrbitSpeed() const { return m_orbitSpeed; }
    /// Also the orbit speed without pressure.
    void SetOrbitSpeed(float speed) {
        m_orbitSpeed = speed;
        m_maxOrbitSpeed = speed;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    bool RegisterForceTouch();
    void ApplyRotation(float step);
    /// The pressure listener: a fraction 0..1 of the fire button's press.
    void HandleForceTouch(float pressure);
    void ZoomIn(float pressure);

private:
    class ForceTouchHandler* FireButtonPressure() const;
};
