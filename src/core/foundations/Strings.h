/*
 * Holds compile-time text constants for reward variables, a store product and consumables; there
 * is no code to run and no state to set up.
 */
#pragma once

/// Game-variable names of the social and offer rewards, consumable description keys and consumable item keys.
struct Strings {
    // In this group the text repeats the identifier, so renaming a constant without its text
    // leaves the looked-up name unchanged.
    static constexpr const char* KEY_GAMEVAR_REWARD_FB = "KEY_GAMEVAR_REWARD_FB";
    static constexpr const char* KEY_GAMEVAR_REWARD_TW = "KEY_GAMEVAR_REWARD_TW";
    static constexpr const char* KEY_GAMEVAR_REWARD_YT = "KEY_GAMEVAR_REWARD_YT";
    static constexpr const char* KEY_GAMEVAR_REWARD_RU = "KEY_GAMEVAR_REWARD_RU";
    static constexpr const char* KEY_GAMEVAR_REWARD_VID = "KEY_GAMEVAR_REWARD_VID";
    static constexpr const char* KEY_GAMEVAR_REWARD_OFR = "KEY_GAMEVAR_REWARD_OFR";
    static constexpr const char* KEY_GAMEVAR_DISCOUNT_SP = "KEY_GAMEVAR_DISCOUNT_SP";
    /// The starter pack: its store product id, its pack key and the key of its offer timer.
    static constexpr const char* StarterPack = "com.kv.duskharrow2.starter_pack";

    // Identifier and text differ here, for example LA_MGDAMAGE_DESC holds an "aprounds" key, so
    // search by the text as well. TypeInfoScript::ConsumableDescriptionKey returns the same six
    // texts from its own literals; an edit here does not reach it.
    static constexpr const char* LA_MISSILESTRIKE_DESC = "key_consumable_cruisemissile_desc";
    static constexpr const char* LA_MGDAMAGE_DESC = "key_consumable_aprounds_desc";
    static constexpr const char* LA_ROCKETDAMAGE_DESC = "key_consumable_enhancedwarhead_desc";
    static constexpr const char* HA_MISSILEDAMAGE_DESC = "key_consumable_highexplosive_desc";
    static constexpr const char* HA_AIRSTRIKE_DESC = "key_consumable_airstrike_desc";
    static constexpr const char* HA_RAPIDCANNON_DESC = "key_consumable_rapidfire_desc";

    // These texts carry the suffix "_4", which the ConsumableType members do not have.
    static constexpr const char* HA_MISSILEDAMAGE_4 = "HA_MISSILEDAMAGE_4";
    static constexpr const char* HA_AIRSTRIKE_4 = "HA_AIRSTRIKE_4";
    static constexpr const char* HA_RAPIDCANNON_4 = "HA_RAPIDCANNON_4";
    static constexpr const char* LA_MISSILESTRIKE_4 = "LA_MISSILESTRIKE_4";
    static constexpr const char* LA_MGDAMAGE_4 = "LA_MGDAMAGE_4";
    static constexpr const char* LA_ROCKETDAMAGE_4 = "LA_ROCKETDAMAGE_4";
};
