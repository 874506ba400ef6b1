#include "pvp/PVPLeagueEventPopup.h"

#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "pvp/PVPRewardDelivery.h"

ENGINE_COMPONENT(PVPLeagueEventPopup) {
    type.Base<PopUp>();
    type.Method("CloseCurrentPopup", &PVPLeagueEventPopup::CloseCurrentPopup);
    type.Method("SendKVAGlobalEventPopup", &PVPLeagueEventPopup::SendKVAGlobalEventPopup);
}

void PVPLeagueEventPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void PVPLeagueEventPopup::SendKVAGlobalEventPopup(const std::string& Actiontype) {
    PVPRewardDelivery::SendKVAGlobalEventPopup(Actiontype);
}

void PVPLeagueEventPopup::OnDisable() {
    Mainscript::OverrideBackKey = false;
}
