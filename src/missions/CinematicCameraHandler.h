#pragma once
#include "engine/Engine.h"
#include "missions/CinematicController.h"

/// Sits inside a cinematic clip: its animation events end the clip and fade the screen.
class CinematicCameraHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_CinematicCamera;
    engine::Ref<CinematicController> m_CinemactiController;

    void Start() override;
    void EndCinematic(CinematicController::ClipID clip);
    /// Fades the screen to black over 1 s.
    void Fade();
    /// The by-name form the clip's animation events call, with the clip's number.
    void EndCinematicEvent(int clip) { EndCinematic(static_cast<CinematicController::ClipID>(clip)); }

private:
    engine::Routine ShowCamera();
};
