/*
 * Registers the controller with the engine under its base, BaseUIController.
 */
#include "campaign/CampaignScreenUIController.h"

ENGINE_COMPONENT(CampaignScreenUIController) {
    type.Base<BaseUIController>();
}
