#pragma once
#include "engine/Engine.h"

/// A unit whose identification marker stays hidden until the player locates it.
class StealthUnit : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_IdentMarkerRef;
    /// The marker is hidden.
    bool m_StealthOn = false;

    /// True while the unit is hidden (reads and writes `m_StealthOn`).
    bool HasBeenIdentified() const { return m_StealthOn; }
    void SetHasBeenIdentified(bool value) { m_StealthOn = value; }

    void Start() override;
    void EnableStealth();
    void Identified();
    void ToggleStealth();

private:
    /// Takes the marker from the unit's HUD binding when not yet known; false without one.
    bool TakeMarker();
};
