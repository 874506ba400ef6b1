/*
 * String constants that pick a screen in SwitchState and find its object in the scene, with no
 * state of their own.
 */
#pragma once

/// Object names of the menu root's top-level screens; compared exactly, letter case included.
class MenuScreenNames {
public:
    static constexpr const char* NONE = "NONE";
    static constexpr const char* HOMESCREEN = "UGUIHomeScreenPanel";
    static constexpr const char* HANGARSCREEN = "UIGUIStoreScreen";
    static constexpr const char* MAPSCREEN = "UGUIMapScreen";
    static constexpr const char* RESULTSCREEN = "UGUIResultScreenPanel";
    // The "(New)" is part of the object's name and has to stay.
    static constexpr const char* PLAYERBASE = "UGUIPlayerBase(New)";
    static constexpr const char* CONSUMABLEEQUIP = "UGUIConsumables";
    static constexpr const char* PVPCONSUMABLESCREEN = "UIGUIPVPConusmable";
    static constexpr const char* FindMatchScreen = "UGUIFindMatchScreen(New)";
    static constexpr const char* CampaignDetailsScreen = "UGUICampaignDetailsMissionBreif";
    // NewsFeedController asks the map screen's controller, not the root, to switch to this one.
    static constexpr const char* PVPScreen = "UGUIPVPScreenPanel";
    static constexpr const char* PVPBattleLogScreen = "UGUIBattleLogScreen";
    static constexpr const char* INBOXMAINSCREEN = "UGUIInboxScreen";
};
