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
};
