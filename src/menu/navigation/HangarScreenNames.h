/*
 * String constants for switching between the hangar's child screens, with no state or behaviour of
 * their own.
 */
#pragma once

/// Object names of the hangar screen's ("UIGUIStoreScreen") store screens.
class HangarScreenNames {
public:
    static constexpr const char* NONE = "NONE";
    // NewsFeedController passes this same text as a literal when it opens a store tab, so a
    // changed name has to be changed there too.
    static constexpr const char* NAVIGATION = "StoreNavigationScreen";
    static constexpr const char* DEFAULTSCREEN = "StoreDefaultScreen";
    static constexpr const char* WEAPONSCREEN = "WeaponScreen";
    static constexpr const char* VEHICLESCREEN = "VehicleScreen";
    static constexpr const char* UPGRADESCREEN = "UpgradeScreen";
    static constexpr const char* CONSUMABLESCREEN = "ConsumableScreen";
    static constexpr const char* PACKSSCREEN = "PacksScreen";
    static constexpr const char* GATCHASCREEN = "GatchaScreen";
    static constexpr const char* WEAPONFUllSCREEN = "WeaponFullScreen";
    static constexpr const char* VEHICLEFUllSCREEN = "VehicleFullScreen";
};
