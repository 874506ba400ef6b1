#pragma once
#include "engine/Engine.h"

/// The stealth aircraft's exposure: hidden until it fires, then exposed for a fixed time counted from the
/// first shot. While hidden, enemy radar and infrared detection do not see it.
class DurevoVtealthFunctionality : public engine::Behaviour {
public:
    bool m_canTakeDamage = false;  ///< exposed
    float m_stealthDeactivationTime = 10.0f;
    float m_deactivationTimeRemaining = 10.0f;

    void Start() override;
    void Update() override;

    /// One frame of an exposure; hides the aircraft again when the exposure has run out.
    void ManageVulnerability();
    /// Hidden and refilled, without announcing it.
    void ResetAllVariables();
    bool CanHovrenTakeDamage() const { return m_canTakeDamage; }
};
