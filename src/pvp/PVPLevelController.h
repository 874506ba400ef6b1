#pragma once
#include "engine/Engine.h"

/// The PvP mission's scene component; for now only its mission-running flag.
class PVPLevelController : public engine::Behaviour {
public:
    /// True while a PvP mission runs (true initially and at start, false at its end).
    static inline bool missionInProgress = true;
};
