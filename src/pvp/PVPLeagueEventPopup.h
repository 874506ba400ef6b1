#pragma once
#include <string>

#include "core/foundations/PopUp.h"

/// The league reward popup "UIPVPLeagueEventReward", filled by the reward delivery.
class PVPLeagueEventPopup : public PopUp {
public:
    static constexpr const char* TemplateName = "UIPVPLeagueEventReward";

    void CloseCurrentPopup();
    /// Analytics of a global event's popup; nothing for other leagues.
    void SendKVAGlobalEventPopup(const std::string& Actiontype);
    void OnDisable() override;

    /// The template's buttons pass these on to the delivery, and only while it shows this popup: a closed
    /// popup still sliding out must not claim what the next one shows.
    void OnClaimReward();
    void OnClaim();
    void OnGotoEvent();
};
