#pragma once
#include "engine/Engine.h"

class PlayerHovrenControllerScript;

/// Assembles the Hovren for a mission from the equipped aircraft and weapons; on the persistent object that
/// also holds the scene hand-off record.
class HovrenAssemblyScript : public engine::MonoBehaviour {
public:
    engine::Ref<PlayerHovrenControllerScript> m_HovrenController;

    /// Called once by the controller on its first frame.
    void JarvisWakeUp(PlayerHovrenControllerScript* controller);
};
