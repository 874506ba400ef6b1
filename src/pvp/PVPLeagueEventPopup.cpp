/*
 * Forwards the button presses of the league reward popup to the reward delivery, which acts on
 * them. The claim and go-to-event handlers share one check that yields the delivery or null, so a
 * press that fails it is logged and dropped. Closing and analytics skip that check: the first goes
 * to the popup controller if there is one, the second to a static call of the delivery.
 */
#include "pvp/PVPLeagueEventPopup.h"

#include "engine/Debug.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "pvp/PVPRewardDelivery.h"

ENGINE_COMPONENT(PVPLeagueEventPopup) {
    type.Base<PopUp>();
    type.Method("CloseCurrentPopup", &PVPLeagueEventPopup::CloseCurrentPopup);
    type.Method("SendKVAGlobalEventPopup", &PVPLeagueEventPopup::SendKVAGlobalEventPopup);
    type.Method("OnClaimReward", &PVPLeagueEventPopup::OnClaimReward);
    type.Method("OnClaim", &PVPLeagueEventPopup::OnClaim);
    type.Method("OnGotoEvent", &PVPLeagueEventPopup::OnGotoEvent);
}

namespace {

/// The delivery showing `popup`, or none (logged).
PVPRewardDelivery* EventPopupDelivery(const PVPLeagueEventPopup* popup, const char* button) {
    auto* delivery = PVPRewardDelivery::Get();
    if (!delivery) {
        engine::Debug::LogError(std::string("PVPLeagueEventPopup: no reward delivery for ") + button);
        return nullptr;
    }
    // The popups are compared by address, so a delivery that holds no popup fails here just like
    // one that has moved on to the next.
    if (delivery->leaguePopup.get() != popup) {
        engine::Debug::LogWarning(std::string("PVPLeagueEventPopup: ") + button +
                                  " of a popup no longer shown is ignored");
        return nullptr;
    }
    return delivery;
}

}  // namespace

void PVPLeagueEventPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void PVPLeagueEventPopup::SendKVAGlobalEventPopup(const std::string& Actiontype) {
    PVPRewardDelivery::SendKVAGlobalEventPopup(Actiontype);
}

void PVPLeagueEventPopup::OnDisable() {
    // The flag is static and would outlast this popup; resetting it on disable does not depend on
    // which button closed it.
    Mainscript::OverrideBackKey = false;
}

void PVPLeagueEventPopup::OnClaimReward() {
    if (auto* delivery = EventPopupDelivery(this, "ClaimReward")) delivery->OnClaimReward();
}

void PVPLeagueEventPopup::OnClaim() {
    if (auto* delivery = EventPopupDelivery(this, "Claim")) delivery->OnClaim();
}

void PVPLeagueEventPopup::OnGotoEvent() {
    if (auto* delivery = EventPopupDelivery(this, "GoToEvent")) delivery->OnGotoEvent();
}
