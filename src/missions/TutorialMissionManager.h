#pragma once
#include "engine/Engine.h"

class PlayerHovrenControllerScript;

/// The tutorial's helper in a PvP mission played during the tutorial. For now it only holds the player's
/// aircraft that the PvP mission hands it.
class TutorialMissionManager : public engine::Behaviour {
public:
    engine::Ref<PlayerHovrenControllerScript> m_PlayerHovrenControllerScript;
};
