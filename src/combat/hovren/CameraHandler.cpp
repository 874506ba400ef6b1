/*
 * Registers both camera references under the names of their members.
 */
#include "combat/hovren/CameraHandler.h"

ENGINE_COMPONENT(CameraHandler) {
    type.Field("GameCamera", &CameraHandler::GameCamera)
        .Field("CinematicCamera", &CameraHandler::CinematicCamera);
}
