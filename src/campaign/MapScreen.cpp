/*
 * Opens the first panel of the map container and switches between its panels; a PvP session starts
 * on the PvP panel, any other on the initial template.
 */
#include "campaign/MapScreen.h"

#include "campaign/CampaignServices.h"
#include "core/state/GlobalManager.h"
#include "menu/navigation/MenuScreenNames.h"

ENGINE_COMPONENT(MapScreen) {
    type.Base<BaseUIController>();
    type.Method("GoTo", &MapScreen::GoTo);
}

void MapScreen::Start() {
    auto* gm = GlobalManager::Get();
    if (gm && !gm->bCheckOnLaunch) gm->bCheckOnLaunch = true;
    if (gm && gm->m_IsPVP) {
        GoTo(MenuScreenNames::PVPScreen);
        BaseUIController::Start();
        return;
    }
    // Unlike GoTo, this plays no sounds and empties no stack.
    if (m_IntialTemplate) SwitchState(m_IntialTemplate->name(), false, false, false);
    BaseUIController::Start();
}

void MapScreen::GoTo(std::string panelName) {
    campaign::PlayUISound("button_click");
    campaign::PlayUISound("transition_short");
    EmptyTemplateStack();
    SwitchState(panelName, true, false, false);
}
