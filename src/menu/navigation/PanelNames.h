#pragma once

/// Object names of the map container's ("UGUIMapScreen") panels.
class PanelNames {
public:
    static constexpr const char* NONE = "NONE";
    static constexpr const char* MapScreen_CampaignBrief = "UGUICampaignDetailsMissionBreif";
    static constexpr const char* MapScreen_MiniLoadOut = "MiniLoadOut";
};
