
/*
 * Builds the game state's analytics reports: each fills the positional text fields of a KVAEvent
 * from the profile, the loadout and the shot counters, then sends it. A mission's end enters
 * through SendKVAOnResult, which sends the gameplay report, then the result report once per
 * currency, and for a PvP match one more report per vehicle. The PvE and PvP paths share helpers
 * for weapon slots, league name and profile fields, so a report must keep its own field numbers
 * clear of those a helper writes. The launch and asset bundle reports stand apart from that
 * sequence.
 */
#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "combat/units/StatManagerScript.h"
#include "combat/units/StatsKey.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "missions/MissionCategoryName.h"
#include "missions/MissionData.h"
#include "missions/MissionObjectiveBase.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLeagueData.h"

using Log = KVUtils::Diagnostics::Debug;

// ---------------------------------------------------------------------------------------------------------
// Analytics reports.

namespace {

/// The three weapon slots of a report, each `text(weapon)` or empty. A list of fewer than two weapons is
/// not what a loadout should hold; the missing slots go out empty with one logged line.
void FillWeaponSlots(const GlobalManager::WeaponList& weapons, const std::string& report,
                     const std::function<std::string(const WeaponData&)>& text,
                     std::initializer_list<std::string*> slots) {
    // The threshold is two although the reports pass three slots: a list of exactly two weapons
    // leaves the third slot empty without a log line.
    if (weapons.size() < 2)
        Log::Log("GlobalManager: " + report + " with " + std::to_string(weapons.size()) +
                 " weapon(s); the missing weapon slots are sent empty");
    std::size_t i = 0;
    // The index is checked before the pointer, so a short list and a null entry both give an empty
    // text; weapons beyond the last slot are ignored.
    for (std::string* slot : slots) {
        *slot = i < weapons.size() && weapons[i] ? text(*weapons[i]) : std::string();
        ++i;
    }
}

// Key and rating joined by a dot: key "gun" with rating 35 gives "gun.35".
std::string KeyAndRating(const WeaponData& w) {
    return w.m_key + "." + std::to_string(w.m_threatRating);
}

}  // namespace

// Reads the live counters, so the reports have to go out before those are reset for another
// mission. The count belongs to the group, not to one weapon: two weapons of the same group both
// report the group's total.
float GlobalManager::GetUsedCnts(Group group) const {
    switch (group) {
        case Group::Machinegun:
            return StatManagerScript::GetStat(StatsKey::FiredMachinegun);
        case Group::Cannon:
            return StatManagerScript::GetStat(StatsKey::FiredCannon);
        case Group::Rocket:
            return StatManagerScript::GetStat(StatsKey::FiredRocket);
        case Group::Missile:
            return StatManagerScript::GetStat(StatsKey::FiredMissile);
        case Group::Bomb:
            return StatManagerScript::GetStat(StatsKey::FiredBomb);
        case Group::AMR:
            return StatManagerScript::GetStat(StatsKey::FiredAMR);
        case Group::Countermeasure:
            return StatManagerScript::GetStat(StatsKey::FiredCountermeasure);
        default:
            return 0.0f;
    }
}

// With a count of 7 and no league text the result is "PVP_7"; otherwise the league text follows
// after a dot.
std::string GlobalManager::PvpLeagueName() const {
    const std::string played = "PVP_" + std::to_string(PVPPlayedCount);
    const std::string league = PVPLeagueData::GetKVAEventString();
    return league.empty() ? played : played + "." + league;
}

// The order follows the vehicle's slots, not the profile's list, because the reports assign
// weapons to fields by position. Without a warehouse, a profile or a matching vehicle the list is
// empty, and FillWeaponSlots then sends empty fields.
GlobalManager::WeaponList GlobalManager::PvpVehicleWeapons(const std::string& vehicleKey) const {
    WeaponList list;
    if (!m_dataWarehouse || !m_playerProfile) return list;
    auto vehicle = m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(vehicleKey);
    if (!vehicle) return list;
    for (const auto& slot : vehicle->m_weaponSlots)
        for (const auto& equipped : m_playerProfile->EquippedWeapons()) {
            if (!equipped) continue;
            // The equipped entry supplies only the key; type and rating come from the catalogue
            // weapon, which may be null for a key it can't resolve.
            auto w = CatalogueWeaponWithUpgrades(equipped->WeaponKey);
            if (w && w->m_myType == slot.m_myWeponType) list.push_back(w);
        }
    return list;
}

// Overwrites Param_6 to Param_8 whatever they held, so it suits only reports that keep their own
// values out of those three. Without a profile the level goes out as "0" and the other two empty.
void GlobalManager::FillProfileTail(KVAEvent& e) const {
    auto data = m_playerProfile ? m_playerProfile->PlayerData() : nullptr;
    e.Param_6 = std::to_string(data ? data->m_level : 0);
    e.Param_7 = m_playerProfile ? m_playerProfile->LastPlayedBoss() : std::string();
    e.Param_8 = m_playerProfile ? m_playerProfile->LastPlayedWinMission() : std::string();
}

void GlobalManager::SendKVAOnResult(bool won, bool aborted) {
    // The pause menu's quit reports at once as aborted; its objective must not report a second time.
    if (!aborted && m_lastCompleteObjective &&
        m_lastCompleteObjective->m_loseResultKey == "key_ResultScreen_PlayerQuit")
        return;
    auto mission = m_CurrentSelectedMission;
    // PvP needs no selected mission, so past this point `mission` may be null in PvP and is
    // dereferenced only on campaign paths.
    if (!m_playerProfile || (!m_IsPVP && !mission)) {
        Log::Log("GlobalManager: no result report without a profile or a selected mission");
        return;
    }
    if (m_IsPVP)
        SendKVAFor_PVP_Mission_GamePlay();
    else
        SendKVAFor_PVE_Mission_GamePlay();

    KVAEvent e;
    int intelReward = 0;
    if (m_IsPVP) {
        e.EventName = "PVP_Mission_Result";
        e.Param_0 = PvpLeagueName();
        // Adds the ratings of both equipped vehicles, with premium ignored; a missing loadout adds
        // nothing, and without a warehouse the sum stays 0.
        int rating = 0;
        if (m_dataWarehouse)
            for (const auto& loadout :
                 {m_playerProfile->EquippedHAVehicle(), m_playerProfile->EquippedLAVehicle()})
                if (loadout)
                    rating += GetThreatRatingForLoadout(
                        m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey).get(),
                        true);
        e.Param_1 = Extensions::ToUnit(rating, 2);
        e.Param_2 = std::to_string(GetUserPVPBaseThreatRating(m_currentOpponentProfile.get()));
        e.Param_3 = std::to_string(m_playerProfile->m_pvpVictoryPoints);
        if (m_currentOpponentProfile) {
            e.Param_4 = std::to_string(m_currentOpponentProfile->m_pvpVictoryPoints);
            // Kept for the currency sends below; without an opponent profile it stays 0.
            intelReward = PlayerWinIntelReward(m_currentOpponentProfile.get());
        } else {
            Log::Log("GlobalManager: PvP result report without an opponent profile");
        }
    } else {
        e.EventName = "PVE_Mission_Result";
        e.Param_0 = MissionCategoryName(mission->m_missionCategory) + "." + mission->m_key;
        if (m_currentEquippedVehicle)
            e.Param_1 = m_currentEquippedVehicle->m_key + "." +
                        std::to_string(m_currentEquippedVehicle->m_baseThreatRating);
        FillWeaponSlots(m_currentVehicleEquippedWeaponsData, e.EventName, KeyAndRating,
                        {&e.Param_2, &e.Param_3, &e.Param_4});
        e.Param_5 = std::to_string(mission->m_requiredThreatRating);
    }
    FillProfileTail(e);
    // An abort is tested first, so it outranks `won`. A win in tier 3 starts with "Win : Tier 3."
    // followed by the completion percentage; a loss ends with the description key of the objective
    // that ended the mission, if one is set.
    if (aborted) {
        e.Param_9 = "Abort";
    } else if (won) {
        e.Param_9 = "Win : Tier " + std::to_string(m_currentSeledtedTier) + "." +
                    TextHelpers::ShortestText(GetCompletePercentageForTier(m_currentSeledtedTier));
    } else {
        e.Param_9 = "Loss.";
        if (m_lastCompleteObjective) e.Param_9 += m_lastCompleteObjective->m_descriptionKey;
    }

    // Excluding PvP here is what makes the `mission` dereference on the next line valid, since the
    // pointer was checked only for campaign play.
    const bool campaignWin = won && !m_IsPVP;
    const CurrencyHolder reward = campaignWin ? mission->MissionReward().CurrencyReward() : CurrencyHolder();
    const CurrencyHolder wallet = m_playerProfile->Wallet() ? *m_playerProfile->Wallet() : CurrencyHolder();
    // A PvP win takes its intel from the opponent calculation; every other outcome uses the
    // campaign reward, which is a default holder unless a campaign mission was won.
    const int intel = won && m_IsPVP ? intelReward : reward.m_intelCurrency;
    const struct {
        const char* id;
        int amount;
        int balance;
    } sends[] = {{"1", reward.m_grindCurrency, wallet.m_grindCurrency},
                 {"2", intel, wallet.m_intelCurrency},
                 {"3", reward.m_premiumCurrency, wallet.m_premiumCurrency}};
    // One event object is sent three times with only the currency fields and Param_10 changed.
    // Param_10 must therefore be assigned on every pass: with amounts 500, 0 and 0 it goes out as
    // "Source", then empty twice, instead of carrying "Source" over.
    for (const auto& s : sends) {
        e.currencyID = s.id;
        e.currencyAmount = std::to_string(s.amount);
        e.accountBalance = std::to_string(s.balance);
        e.Param_10 = e.currencyAmount != "0" ? "Source" : "";
        e.SendEvent();
    }
    if (m_IsPVP) SendKVAforPVPVehicles(won);
}

void GlobalManager::SendKVAFor_PVE_Mission_GamePlay() {
    auto mission = m_CurrentSelectedMission;
    if (!mission) return;
    KVAEvent e;
    e.EventName = "PVE_Mission_GamePlay";
    e.Param_0 = MissionCategoryName(mission->m_missionCategory) + "." + mission->m_key;
    e.Param_1 = TextHelpers::ShortestText(StatManagerScript::GetStat(StatsKey::FiredCountermeasure));
    FillWeaponSlots(m_currentVehicleEquippedWeaponsData, e.EventName,
                    [this](const WeaponData& w) {
                        return w.m_key + "." + TextHelpers::ShortestText(GetUsedCnts(w.m_myType));
                    },
                    {&e.Param_2, &e.Param_3, &e.Param_4});
    e.SendEvent();
}

// All six weapons of both vehicles share this one event, LA in Param_2 to Param_4 and HA in
// Param_5 to Param_7. FillProfileTail can't be used here, as it would overwrite Param_6 and
// Param_7.
void GlobalManager::SendKVAFor_PVP_Mission_GamePlay() {
    if (!m_playerProfile) return;
    KVAEvent e;
    e.EventName = "PVP_Mission_GamePlay";
    e.Param_0 = PvpLeagueName();
    e.Param_1 = TextHelpers::ShortestText(StatManagerScript::GetStat(StatsKey::FiredCountermeasure));
    struct Side {
        PlayerProfile::VehicleRef loadout;
        const char* prefix;
        std::initializer_list<std::string*> slots;
    };
    // Each slot list is written inside the braces that initialise `sides`, so its backing array
    // lives as long as `sides`. A Side copied out of this function would be left with a dangling
    // list.
    const Side sides[] = {
        {m_playerProfile->EquippedLAVehicle(), "LA.", {&e.Param_2, &e.Param_3, &e.Param_4}},
        {m_playerProfile->EquippedHAVehicle(), "HA.", {&e.Param_5, &e.Param_6, &e.Param_7}}};
    for (const auto& side : sides) {
        const std::string prefix = side.prefix;
        FillWeaponSlots(
            PvpVehicleWeapons(side.loadout ? side.loadout->VehicleKey : std::string()), e.EventName,
            [this, &prefix](const WeaponData& w) {
                return prefix + w.m_key + "." + TextHelpers::ShortestText(GetUsedCnts(w.m_myType));
            },
            side.slots);
    }
    e.SendEvent();
}

// Sends one event per vehicle, HA first, each built afresh so that no field carries over. It knows
// only `won`: an aborted match that was not won reads "Loss" here, while the result report says
// "Abort".
void GlobalManager::SendKVAforPVPVehicles(bool won) {
    if (!m_playerProfile) return;
    const std::pair<const char*, PlayerProfile::VehicleRef> vehicles[] = {
        {"PVP_Mission_Result_Stats_HA", m_playerProfile->EquippedHAVehicle()},
        {"PVP_Mission_Result_Stats_LA", m_playerProfile->EquippedLAVehicle()}};
    for (const auto& [name, loadout] : vehicles) {
        const std::string key = loadout ? loadout->VehicleKey : std::string();
        auto vehicle =
            m_dataWarehouse ? m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
        KVAEvent e;
        e.EventName = name;
        e.Param_0 = PvpLeagueName();
        // If no loadout is set and the lookup finds no vehicle, this becomes ".0"; the event is
        // still sent.
        e.Param_1 = key + "." + std::to_string(vehicle ? vehicle->m_baseThreatRating : 0);
        FillWeaponSlots(PvpVehicleWeapons(key), e.EventName, KeyAndRating,
                        {&e.Param_2, &e.Param_3, &e.Param_4});
        e.Param_5 = std::to_string(GetUserPVPBaseThreatRating(m_currentOpponentProfile.get()));
        FillProfileTail(e);
        e.Param_9 = won ? "Win" : "Loss";
        e.SendEvent();
    }
}

void GlobalManager::SendKVATimePlayedOnGameLaunch() {
    KVAEvent e;
    e.EventName = e.Param_0 = "timePlayed";
    // The cast drops any fraction, so 125.9 is reported as "125"; without game data the value is
    // "0".
    e.Param_1 = std::to_string(m_gameData ? static_cast<long long>(m_gameData->TotalTimePlayed()) : 0LL);
    e.SendEvent();
}

void GlobalManager::SendKVAOnFirstLaunch() {
    KVAEvent e;
    e.EventName = e.Param_0 = "firstLaunch";
    e.SendEvent();
}

void GlobalManager::SendKVAForAssetBundle(const std::string& frontOrBack, const std::string& process,
                                          int priority, int location, const std::string& status,
                                          const std::string& error) {
    KVAEvent e;
    e.EventName = "Assetbundle";
    e.Param_0 = frontOrBack;
    e.Param_1 = process;
    // The tier number is one below the priority: priority 4 is reported as "Tier 3".
    e.Param_2 = "Tier " + std::to_string(priority - 1);
    // A location other than 1, 2 or 3 is sent as an empty text.
    e.Param_3 = location == 1   ? "GameLaunch"
                : location == 2 ? "Tier_Button_Click"
                : location == 3 ? "TierIntro"
                                : "";
    e.Param_4 = status;
    e.Param_5 = error;
    // The report's own values end at Param_5, which leaves the three profile fields free.
    FillProfileTail(e);
    e.SendEvent();
}
