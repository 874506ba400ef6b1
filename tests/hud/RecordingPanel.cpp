/*
 * Registers RecordingPanel with the engine, with F_Panel as its base.
 */
#include "RecordingPanel.h"

ENGINE_COMPONENT(hudtest::RecordingPanel) {
    type.Base<F_Panel>();
}
