/*
 * Switches the clip's camera on at the end of its first frame and forwards the clip's animation
 * events to its controller and the screen fade.
 */
#include "missions/CinematicCameraHandler.h"

#include "missions/CameraFade.h"

void CinematicCameraHandler::Start() {
    if (m_CinematicCamera) StartCoroutine(ShowCamera());
}

engine::Routine CinematicCameraHandler::ShowCamera() {
    co_await engine::WaitForEndOfFrame{};
    if (m_CinematicCamera) m_CinematicCamera->SetActive(true);
}

void CinematicCameraHandler::EndCinematic(CinematicController::ClipID clip) {
    // StartCinematic fills this reference in after instantiating the copy; until then an end event
    // does nothing.
    if (m_CinemactiController) m_CinemactiController->EndCinematic(clip);
}

void CinematicCameraHandler::Fade() {
    CameraFade::StartAlphaFade(engine::Color::black(), false, 1.0f);
}

ENGINE_COMPONENT(CinematicCameraHandler) {
    type.Field("m_CinematicCamera", &CinematicCameraHandler::m_CinematicCamera)
        .Method("EndCinematic", &CinematicCameraHandler::EndCinematicEvent)
        .Method("Fade", &CinematicCameraHandler::Fade);
}
