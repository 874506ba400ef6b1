/*
 * Registers the popup with the engine under its PopUp base, adding nothing else.
 */
#include "pvp_screens/RevengeLoadingPopUp.h"

ENGINE_COMPONENT(RevengeLoadingPopUp) {
    type.Base<PopUp>();
}
