#include "pvp/PVPLeagueEventPopup.h"

#include "engagement/KVAEvent.h"
#include "menu/Mainscript.h"
#include "menu/PopupController.h"
#include "online/AsyncController.h"
#include "pvp/PVPLeagueData.h"

ENGINE_COMPONENT(PVPLeagueEventPopup) {
    type.Base<PopUp>();
    type.Method("CloseCurrentPopup", &PVPLeagueEventPopup::CloseCurrentPopup);
    type.Method("SendKVAGlobalEventPopup", &PVPLeagueEventPopup::SendKVAGlobalEventPopup);
}

void PVPLeagueEventPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void PVPLeagueEventPopup::SendKVAGlobalEventPopup(const std::string& Actiontype) {
    const auto& data = AsyncController::Instance().currentleaguedata;
    if (!data || data->customConfigdata.EventType != EVENT_TYPE::GLOBAL_EVENT) return;
    KVAEvent e;
    e.EventName = "Global_Event_PopUp";
    e.Param_0 = data->GetEventName();
    e.Param_1 = Actiontype;
    e.SendEvent();
}

void PVPLeagueEventPopup::OnDisable() {
    Mainscript::OverrideBackKey = false;
}
