#pragma once
#include "engine/Engine.h"

/// A unit's HUD marker binding: what the combat code reaches of it (the identification marker).
class UIUnitScript : public engine::Behaviour {
public:
    /// The unit's identification marker; stealth units hide and show its object.
    engine::Ref<engine::Transform> m_IdentMarkerRef;
    bool m_IsVisible = true;

    /// The unit's marker stops tracking it: marked invisible, visibility check cancelled, marker hidden.
    void DisableBuildingReticle();
};
