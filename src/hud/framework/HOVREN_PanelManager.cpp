/*
 * Registers the component under its base type, with one method under a string name.
 */
#include "hud/framework/HOVREN_PanelManager.h"

ENGINE_COMPONENT(HOVREN_PanelManager) {
    type.Base<F_PanelManager>().Method("ReenableScrollableArea",
                                       &HOVREN_PanelManager::ReenableScrollableArea);
}
