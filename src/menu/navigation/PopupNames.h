/*
 * String constants handed to PopupController to pick a popup, with no state or behaviour of their
 * own. They are plain character pointers, so a comparison has to go through std::string or a
 * similar text compare; == between two pointers compares addresses.
 */
#pragma once

/// Object names of the popup templates that the popup service opens; compared exactly. Some popups have
/// no constant and are opened by their literal name ("OkPopup", "ForceUpdatePopup", ...).
class PopupNames {
public:
    static constexpr const char* NONE = "NONE";
    static constexpr const char* LEGAL_INFO_POPUP = "LegalInfoPopUp";
    static constexpr const char* ANDROID_PERMISSIONS_INFO_POPUP = "AndroidPermissionInfoPopUp";
    static constexpr const char* LOWQUALITYWARNING_POPUP = "PopUpWarningLowQuality";
    static constexpr const char* SIMPLEYESNO_POPUP = "SimpleYesNoPopup";
    // Mainscript opens this one on the back key when no popup is in the history and its
    // UIconstantTemplate check passes.
    static constexpr const char* GLOBALNAVIGATION_POPUP = "GlobalNavigationPopup";
    static constexpr const char* MAIL_POPUP = "MailPopup";
    static constexpr const char* SETTINGS_POPUP = "SettingsPopup";
    // The constant ends in "PopUp" but its text in "Popup". Both endings occur among the texts
    // below, so copy the value and do not derive it from the constant's name.
    static constexpr const char* VaultLimitLow_PopUp = "VaultLimitLowPopup";
    static constexpr const char* NEWSFEED_POPUP = "NewsFeedPopup";
    static constexpr const char* WEAPONUPGRADE_POPUP = "WeaponUpgradePopup";
    static constexpr const char* WEAPONUPGRADECOMPLETE_POPUP = "WeaponUpgradeCompletePopup";
    static constexpr const char* CONVERTGRINDCURR_POPUP = "ConvertGrindCurrencyPopup";
    static constexpr const char* CONVERTINTELCURR_POPUP = "ConvertIntelCurrencyPopup";
    static constexpr const char* SMARTIAP_POPUP = "SmartIAPPopup";
    // Constant and text differ by more than letter case here: the object is called
    // "DoneButtonPopup". The credits and support entries follow the same pattern.
    static constexpr const char* DoneScreenPopUp = "DoneButtonPopup";
    static constexpr const char* PlayerProfileScreenPopUp = "PlayerProfilePopUp";
    static constexpr const char* REPAIRPAYMENTPOPUP = "RepairPaymentPopup";
    static constexpr const char* CreditsScreenPopUp = "CreditsButtonPopUp";
    static constexpr const char* EnergyRefillPopUp = "ReFillEnergyPopup";
    static constexpr const char* PlayerBaseUpgradePopUp = "PlayerBaseUpgradePopup";
    static constexpr const char* PlayerBaseUpgradeCompletePopUp = "PlayerBaseUpgradeCompletePopup";
    static constexpr const char* playerBaseEconomyUpgradedPopUp = "BaseEconomyUpgradedPopUp";
    static constexpr const char* SupportScreenPopUp = "SupportButtonPopUp";
    static constexpr const char* LevelUpScreenPopUp = "LevelUpPopUp";
    // A news card's Inbox call opens this popup; it does not switch to the inbox screen in
    // MenuScreenNames.
    static constexpr const char* INBOX_CLOSED_POPUP = "InboxClosedPopup";
    static constexpr const char* INBOX_OPEN_POPUP = "InboxOpenPopup";
    static constexpr const char* REDEEM_POPUP = "RedeemPopUp";
    static constexpr const char* REDEEMED_POPUP = "RedeemedPopUp";
    static constexpr const char* RateOrLikeUsPopup = "RateOrLikeUsPopup";
    static constexpr const char* OneTimeOfferPopup = "OneTimeOfferPopUp";
    static constexpr const char* HelpPopUp = "HelpPopup";
    static constexpr const char* AchievementPopup = "AchievementPopup";
    static constexpr const char* TierLockedPopUp = "TierLockedPopUp";
    static constexpr const char* TierUnlockedPopUp = "TierUnlockedPopUp";
    // A separate template from the one above; the suffix is part of its name.
    static constexpr const char* TierUnlockedPopUp_2 = "TierUnlockedPopUp_2";
    static constexpr const char* PVPUnlockedPopup = "PVPUnlockedPopUp";
    static constexpr const char* SuggestiveSystemPopup = "SuggestiveSystemPopup";
    static constexpr const char* AdditionalContentPopup = "AdditionalContentPopup";
    static constexpr const char* AdditionalContentServerErrorPopup = "AdditionalContentServerErrorPopup";
    static constexpr const char* TierRewardPopup = "TierRewardPopup";
    // The text has an "And" that the constant's name lacks.
    static constexpr const char* GrindTBBUnlockedPopup = "GrindAndTBBUnlockedPopup";
};
