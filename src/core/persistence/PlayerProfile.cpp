/*
 * Keeps one player's profile: it saves and loads it through the key-value store, and answers and
 * changes what the player owns, has equipped and has completed. SavePlayerData runs the section
 * savers and then clears m_unsaved, which those savers and the changes to equipment, upgrades and
 * consumables raise. LoadPlayerData reads bounded counts, then the lists, then the records that
 * depend on them, and ends by noting the profile's JSON form. NoteExchangeForm later compares
 * against that form to tell whether a save changed anything. Equipped items are looked up among
 * the owned ones, so owned lists must be loaded first.
 */
#include "core/persistence/PlayerProfile.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/events/MessageManagerScript.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/PlayerPrefs.h"
#include "plugins/foundation/Debug.h"

namespace {

DataSaveUtility& Save() {
    return DataSaveUtility::Instance();
}
std::string N(int i) {
    return std::to_string(i);
}

/// A list stored as one JSON text under `key`, its records read as `name`. A damaged entry is left out
/// and a list that does not parse reads as empty; either way one line names the key and the stored text
/// stays until the list changes, so the next save neither writes the entries left out away nor repeats.
template <typename Record>
void ReadStoredList(DataSaveUtility& s, const std::string& key, const char* name, std::vector<Record>& list) {
    list.clear();
    // A missing key reads as "[]", so a profile that never stored the list gets an empty one with
    // no damage reported.
    const std::string text = s.GetString(key, "[]");
    // Exceptions are turned off here: text that does not parse gives a discarded value, which also
    // fails the is_array test below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    std::string damage;
    if (!json.is_array()) {
        damage = json.is_discarded() ? "does not parse" : "is not a list";
    } else {
        int bad = 0;
        for (const auto& entry : json) {
            // A new record for each entry, added only once it has been read in full, so a failure
            // halfway leaves nothing of that entry in the list.
            Record record{};
            try {
                JsonRecord::Read(entry, record, name);
                list.push_back(std::move(record));
            } catch (const nlohmann::json::exception&) {
                ++bad;
            }
        }
        // With five stored entries of which two fail, the note says "has 2 unreadable entries of
        // 5, 3 entries read".
        if (bad > 0) damage = "has " + N(bad) + " unreadable entries of " + N(static_cast<int>(json.size()));
    }
    if (!damage.empty())
        s.KeepUnreadable(key, JsonRecord::Write(list).dump(),
                         damage + ", " + N(static_cast<int>(list.size())) + " entries read");
}

}  // namespace

// Reads a list's stored count and accepts it only from 0 to bound. Otherwise it counts the entry
// keys from 0 up to the first gap: a count of 9999 with bound 200 and entries 0 to 4 present gives
// 5. The prefix and suffix must therefore name a key that exists for each stored entry.
int PlayerProfile::ReadCount(const std::string& suffix, int bound, const std::string& entryPrefix,
                             const std::string& entrySuffix) {
    const std::string key = Key(suffix);
    // No count at all is a list never saved, not damage, so it gives 0 without a note.
    if (!engine::PlayerPrefs::HasKey(key)) return 0;
    // An empty result here means the stored value is not a whole number, which is handled like a
    // count out of range.
    const auto n = engine::PlayerPrefs::FindInt(key);
    if (n && *n >= 0 && *n <= bound) return *n;
    // A damaged count must neither make the load run away nor drop the list: the entries that are there
    // are read, as many as the catalogue can fill.
    int found = 0;
    while (found < bound && engine::PlayerPrefs::HasKey(Key(entryPrefix + N(found) + entrySuffix))) ++found;
    Save().KeepUnreadable(key, N(found),
                          (n ? "= " + N(*n) + " is out of range (at most " + N(bound) + ")"
                             : std::string("is not a whole number")) +
                              ", " + N(found) + " entries read");
    return found;
}

// Works out a tutorial state from XP, completed missions and the completed flag. The tests run
// from the earliest stage to the latest and each match overwrites the one before, so their order
// decides the result.
std::shared_ptr<FTUEStateHandler> PlayerProfile::CheckpointFromProgress() const {
    // The checkpoints the tutorial saves after each of its rewards (the tutorial manager's records): the
    // profile resumes after the last reward it shows as received, so no reward is paid twice.
    using namespace tutorial;
    struct Checkpoint {
        TutorialState state;
        int index;
        const char* scene;
    };
    static const Checkpoint kStart{PVP_LEVEL_1, 0, "TutorialScene1_NEW"},
        kFirstLevelPaid{REWARDS_CURRENCY_INFO, 11, "TutorialScene2"},
        kSecondLevelPaid{REWARD_2_VEHICLE_2_DESC_2, 25, "MainUI"},
        kMissionPaid[] = {{S3_REWARD_3_CONSUMABLE, 34, "MainUI"},
                          {S4_REWARD_4, 41, "MainUI"},
                          {S5_REWARDS_5, 49, "MainUI"}};
    // Each tutorial level pays 5 XP; the missions are told by their records.
    constexpr int kLevelXp = 5;
    Checkpoint c = kStart;
    // With 7 XP the first level counts as paid and the start index is 11; with 10 XP or more it is
    // 25. Without player data the XP counts as 0, which gives the start checkpoint.
    const int xp = m_playerData ? m_playerData->m_xpAmount : 0;
    if (xp >= 2 * kLevelXp)
        c = kSecondLevelPaid;
    else if (xp >= kLevelXp)
        c = kFirstLevelPaid;
    const char* missions[] = {"ftue_1", "ftue_2", "ftue_3"};
    // There is no early exit, so the last completed mission wins: with ftue_1 and ftue_3 done the
    // index is 49, whatever the XP. The missions are looked for in tier 1 only.
    for (int i = 0; i < 3; ++i)
        if (IsMissionComplete(missions[i], 1)) c = kMissionPaid[i];
    // Tested last because a completed tutorial overrides all the checkpoints above.
    if (m_playerData && m_playerData->m_tutorialCompleted) c = {TUTORIAL_COMPLETED, 60, "MainUI"};
    auto state = std::make_shared<FTUEStateHandler>();
    state->state = c.state;
    state->stateStartindex = c.index;
    state->SceneToLoad = c.scene;
    return state;
}

// ---- saving ----

void PlayerProfile::SavePlayerData() {
    // The section savers below each raise m_unsaved, so the flag can only be cleared after the
    // last of them has run.
    SaveOwnedVehicles();
    SaveEquippedVehicle();
    SaveOwnedWeaponData();
    SaveEquippedWeaponData();
    SavePvpData();
    SaveMissionProgress();
    SavePacksData();
    SavePlayerXpData();
    SavePlayerStats();
    SavePlayerLevelData();
    SavePlayerCurrency();
    SaveConsumableData();
    SavePlayerFTUEState();
    Save().SetInt(Key("LastUsedVehicle"), static_cast<int>(m_lastUsedVehicleType));
    // No commit of its own: the frame's commit carries the whole action, so a kill never leaves half of
    // it on disk (a commit here could split an action that goes on after the save).
    m_unsaved = false;
    // Tells NoteExchangeForm that there is a save it has not compared yet.
    m_savedSinceNoted = true;
}

// Returns true when a save has happened since the last call or load and the profile's JSON form
// differs from the noted one. The exchange clears the flag as it reads it, so without a new save
// the next call returns at once and skips building the JSON text.
bool PlayerProfile::NoteExchangeForm() {
    if (!std::exchange(m_savedSinceNoted, false)) return false;
    std::string form = DataSaveUtility::ToJson(*this);
    // An empty noted form means there is nothing to compare with yet, so the first form is noted
    // but not reported as a change.
    const bool changed = !m_notedForm.empty() && form != m_notedForm;
    m_notedForm = std::move(form);
    return changed;
}

// Writes the count and then each vehicle under its position: "_Vehicle_0", "_Vehicle_1" and so on.
// LoadPlayerData rebuilds the same names from the count.
void PlayerProfile::SaveOwnedVehicles() {
    m_unsaved = true;
    Save().SetInt(Key("VehicleCount"), static_cast<int>(m_ownedVehicles.size()));
    for (std::size_t i = 0; i < m_ownedVehicles.size(); ++i)
        if (m_ownedVehicles[i]) m_ownedVehicles[i]->SaveData(Key("_Vehicle_" + N(static_cast<int>(i))));
}

void PlayerProfile::SaveEquippedVehicle() {
    m_unsaved = true;
    // A vehicle that is not set writes nothing, so what the store holds for it stays.
    if (m_equippedHAVehicle) m_equippedHAVehicle->SaveData(Key("_EquippedHAVehicle_"));
    if (m_equippedLAVehicle) m_equippedLAVehicle->SaveData(Key("_EquippedLAVehicle_"));
}

void PlayerProfile::SaveOwnedWeaponData() {
    m_unsaved = true;
    Save().SetInt(Key("WeaponCount"), static_cast<int>(m_ownedWeapons.size()));
    for (std::size_t i = 0; i < m_ownedWeapons.size(); ++i)
        if (m_ownedWeapons[i]) m_ownedWeapons[i]->SaveData(Key("_Weapon_" + N(static_cast<int>(i))));
}

void PlayerProfile::SaveEquippedWeaponData() {
    m_unsaved = true;
    // The slot number advances only for a weapon that is written, so null or keyless entries leave
    // no gap. A list of weapon, null, weapon fills slots 0 and 1, and removal starts at slot 2.
    // LoadEquippedWeapons relies on this when it treats a gap as damage.
    int slot = 0;
    for (const auto& w : m_equippedWeapons)
        if (w && !w->WeaponKey.empty()) w->SaveData(Key("_EquippedWeapon_" + N(slot++)));
    // A slot the list no longer reaches is removed: left as it was, the next load would read it again.
    for (; slot < kEquippedWeaponSlots; ++slot) {
        const std::string key = Key("_EquippedWeapon_" + N(slot));
        if (engine::PlayerPrefs::HasKey(key)) Save().DeletePrefKey(key);
    }
}

void PlayerProfile::SavePvpData() {
    m_unsaved = true;
    auto& s = Save();
    s.SetString(Key("PendingPVP"), m_pendingUpgradeLevelkey);
    s.SetInt(Key("PvpAttempts"), m_pvpAttemptVal);
    s.SetFloat(Key("UncollectedIntel"), m_uncollectedIntel);
    s.SetInt(Key("PvpVP"), m_pvpVictoryPoints);
    s.SetInt(Key("PlayerEnergy"), m_PlayerEnergy);
    s.SetInt(Key("StockedEnergy"), m_PlayerStockedEnergy);
    s.SetFloat(Key("PvpMatchMakingAlgo_B"), m_PVPMatchMakingSLValueB);
    // This list and the two below are each stored as one JSON text, the form ReadStoredList takes
    // apart entry by entry on loading.
    s.SetString(Key("DefenderLossesOwed"), JsonRecord::Write(m_defenderLossesOwed).dump());
    s.SetInt(Key("LossChargeUnacknowledged"), m_lossChargeUnacknowledged);
    s.SetString(Key("MatchReportsPending"), JsonRecord::Write(m_matchReportsPending).dump());
    s.SetString(Key("AttackPrizesOwed"), JsonRecord::Write(m_attackPrizesOwed).dump());
    // The store names differ from the members: the carrier is kept under "CannonUpgrade" and the
    // destroyer under "AIUpgrade". LoadPlayerData uses the same names, and changing them would cut
    // off upgrades already stored.
    if (m_economyUpgrade) m_economyUpgrade->SaveData(Key("EconomyUpgrade"));
    if (m_carrierUpgrade) m_carrierUpgrade->SaveData(Key("CannonUpgrade"));
    if (m_shieldUpgradeData) m_shieldUpgradeData->SaveData(Key("ShieldUpgrade"));
    if (m_destroyerUpgrade) m_destroyerUpgrade->SaveData(Key("AIUpgrade"));
}

void PlayerProfile::SaveMissionProgress() {
    m_unsaved = true;
    auto& s = Save();
    s.SetString(Key("LastMissionResult"), m_lastMissionResult);
    s.SetInt(Key("CurrentTierIndex"), m_currentTierIndex);
    s.SetInt(Key("CurrentClusterIndex"), m_currentClusterIndex);
    s.SetInt(Key("TierCount"), static_cast<int>(m_missionProgressList.size()));
    // Stored profiles hold the last won mission under this key; the last played one only lives in JSON.
    s.SetString(Key("LastPlayedMission"), m_lastPlayedWinMission);
    s.SetString(Key("LastPlayedBoss"), m_lastPlayedBoss);
    // Keeps the field equal to the count just written, since tiers may have been added after the
    // load that set it.
    m_tierCount = static_cast<int>(m_missionProgressList.size());
    for (std::size_t i = 0; i < m_missionProgressList.size(); ++i)
        if (m_missionProgressList[i]) m_missionProgressList[i]->SaveData(Key(N(static_cast<int>(i))));
}

void PlayerProfile::SavePacksData() {
    m_unsaved = true;
    Save().SetInt(Key("PacksBought"), static_cast<int>(m_packsBought.size()));
    for (std::size_t i = 0; i < m_packsBought.size(); ++i)
        Save().SetString(Key("Packs" + N(static_cast<int>(i))), m_packsBought[i]);
}

// Needs m_playerData to be set, as do the savers for stats, level, currency and tutorial state.
// LoadPlayerData and OnAfterJsonRead both create it when it is absent.
void PlayerProfile::SavePlayerXpData() {
    m_unsaved = true;
    Save().SetInt(Key("XP"), m_playerData->m_xpAmount);
    Save().SetString(Key("Rank"), m_playerData->m_rankName);
}

void PlayerProfile::SavePlayerStats() {
    m_unsaved = true;
    // The key is spelled "InfantryKiled" here and in LoadPlayerData. The two must stay alike, or
    // the stored number would read as 0.
    Save().SetInt(Key("InfantryKiled"), m_playerData->m_infantryKilled);
    Save().SetInt(Key("VehicleKilled"), m_playerData->m_vehicleKilled);
    Save().SetInt(Key("GemsStolen"), m_playerData->m_gemsStolen);
}

void PlayerProfile::SavePlayerLevelData() {
    m_unsaved = true;
    Save().SetInt(Key("Level"), m_playerData->m_level);
    Save().SetBool(Key("LevelUpRewardOwed"), m_playerData->m_levelUpRewardOwed);
}

void PlayerProfile::SavePlayerCurrency() {
    m_unsaved = true;
    // The wallet builds its own keys from the player key, so it gets m_playerKey and not a
    // finished key. LoadPlayerData passes the same value to LoadCurrency.
    if (m_myWallet) m_myWallet->SaveCurrency(m_playerKey);
    Save().SetBool(Key("IsPaidUser"), m_playerData->m_isPaidUser);
}

void PlayerProfile::SaveConsumableData() {
    m_unsaved = true;
    Save().SetInt(Key("TotalConsumables"), static_cast<int>(m_ownedConsumables.size()));
    for (std::size_t i = 0; i < m_ownedConsumables.size(); ++i)
        m_ownedConsumables[i].SaveData(Key("_Consumable_" + N(static_cast<int>(i))));
}

void PlayerProfile::SavePlayerFTUEState() {
    m_unsaved = true;
    auto& s = Save();
    // The state is stored as JSON text while the flags below are separate values, so damage to the
    // text still leaves the flags and XP from which CheckpointFromProgress can rebuild it.
    s.SetString(Key("PlayerTutorialState"), DataSaveUtility::ToJson(m_playerData->m_currentFtueState));
    s.SetBool(Key("IsBaseVisited"), m_playerData->m_isBaseVisited);
    s.SetBool(Key("BaseButtonClicked"), m_playerData->m_isBaseButtonClicked);
    s.SetBool(Key("IsPvpFtueVisited"), m_playerData->m_isPvpFtueVisited);
    s.SetBool(Key("TutorialCompleted"), m_playerData->m_tutorialCompleted);
    s.SetBool(Key("PurchaseGiftPaid"), m_playerData->m_purchaseGiftPaid);
}

// Carries what belongs to this device over from its profile into this one. The match reports,
// losses and prizes replace what this copy held and are not merged with it; the two flags on the
// player data are only ever raised here, not lowered.
void PlayerProfile::KeepDeviceRecordsOf(const PlayerProfile& device) {
    m_matchReportsPending = device.m_matchReportsPending;
    m_defenderLossesOwed = device.m_defenderLossesOwed;
    m_lossChargeUnacknowledged = device.m_lossChargeUnacknowledged;
    // A won attack's prize is owed to this device's player from its match report's commit until it is paid;
    // the cloud form does not carry it, so a copy taking over meanwhile would drop it unpaid.
    m_attackPrizesOwed = device.m_attackPrizesOwed;
    const auto own = device.m_playerData;
    if (!own) return;
    if (!m_playerData) m_playerData = std::make_shared<::PlayerData>();
    // Never cleared by a copy that lacks it, so the gift's step met again pays nothing.
    if (own->m_purchaseGiftPaid) m_playerData->m_purchaseGiftPaid = true;
    // A copy at another level carries another history of level-ups: what is owed here is owed for this
    // device's level only.
    if (own->m_levelUpRewardOwed && own->m_level == m_playerData->m_level)
        m_playerData->m_levelUpRewardOwed = true;
    // The carried records are only in memory so far, so the profile is marked as needing a save.
    m_unsaved = true;
}

// ---- loading ----

void PlayerProfile::LoadPlayerData() {
    // The order matters throughout: counts before lists, owned weapons before equipped ones, and
    // progress before the tutorial state, which may have to be worked out from it.
    auto& s = Save();
    const auto& bounds = s_listBounds;
    m_weaponCount = ReadCount("WeaponCount", bounds.weapons, "_Weapon_");
    m_vehicleCount = ReadCount("VehicleCount", bounds.vehicles, "_Vehicle_");
    m_consumableCount = ReadCount("TotalConsumables", bounds.consumables, "_Consumable_");
    m_currentTierIndex = s.GetInt(Key("CurrentTierIndex"), 0);
    m_currentClusterIndex = s.GetInt(Key("CurrentClusterIndex"), 0);
    // Tier records are stored under their bare position, so the probe for a damaged count looks
    // for the "TierIndex" value that MissionProgressData writes in each record.
    m_tierCount = ReadCount("TierCount", bounds.tiers, "", "TierIndex");
    m_lastPlayedWinMission = s.GetString(Key("LastPlayedMission"), "");
    // The last played mission has no stored value of its own, so after a load it starts out as the
    // last won one.
    m_lastPlayedMission = m_lastPlayedWinMission;
    m_lastPlayedBoss = s.GetString(Key("LastPlayedBoss"), "");

    // The lists are emptied first, so a second load replaces the content and does not append to
    // it. The reserved sizes stay reasonable because ReadCount has bounded them.
    m_ownedVehicles.clear();
    m_ownedVehicles.reserve(static_cast<std::size_t>(m_vehicleCount));
    m_ownedWeapons.clear();
    m_ownedWeapons.reserve(static_cast<std::size_t>(m_weaponCount));
    m_ownedConsumables.clear();
    m_missionProgressList.clear();

    for (int i = 0; i < m_weaponCount; ++i) {
        auto w = std::make_shared<WeaponLoadout>();
        w->LoadData(Key("_Weapon_" + N(i)));
        // An owned weapon with no key is damage: owning it would let an empty weapon be equipped.
        if (w->WeaponKey.empty()) {
            Save().KeepUnreadable(Key("_Weapon_" + N(i)), "", "is an owned weapon with no key");
            continue;
        }
        m_ownedWeapons.push_back(w);
    }
    // Keyless weapons were skipped, so the count is taken again from the list: five stored with
    // one keyless gives 4.
    m_weaponCount = static_cast<int>(m_ownedWeapons.size());
    // Must follow the loop above, because it looks up each equipped weapon among the owned ones
    // for its group and for replacements.
    LoadEquippedWeapons();
    if (!m_equippedHAVehicle) m_equippedHAVehicle = std::make_shared<VehicleLoadout>();
    if (!m_equippedLAVehicle) m_equippedLAVehicle = std::make_shared<VehicleLoadout>();
    m_equippedHAVehicle->LoadData(Key("_EquippedHAVehicle_"));
    m_equippedLAVehicle->LoadData(Key("_EquippedLAVehicle_"));
    for (int i = 0; i < m_vehicleCount; ++i) {
        auto v = std::make_shared<VehicleLoadout>();
        v->LoadData(Key("_Vehicle_" + N(i)));
        m_ownedVehicles.push_back(v);
    }
    for (int i = 0; i < m_consumableCount; ++i) {
        ConsumableLoadOut c;
        c.LoadData(Key("_Consumable_" + N(i)));
        m_ownedConsumables.push_back(c);
    }
    for (int i = 0; i < m_tierCount; ++i) {
        auto p = std::make_shared<MissionProgressData>();
        p->LoadData(Key(N(i)));
        m_missionProgressList.push_back(p);
    }

    m_lastMissionResult = s.GetString(Key("LastMissionResult"), "");
    // Upgrade creates the record when it is absent, so the four base records exist after a load
    // even if nothing was stored for them.
    Upgrade(m_economyUpgrade).LoadData(Key("EconomyUpgrade"));
    Upgrade(m_carrierUpgrade).LoadData(Key("CannonUpgrade"));
    Upgrade(m_shieldUpgradeData).LoadData(Key("ShieldUpgrade"));
    Upgrade(m_destroyerUpgrade).LoadData(Key("AIUpgrade"));

    m_pendingUpgradeLevelkey = s.GetString(Key("PendingPVP"), "");
    // The default is the value the profile already has, unlike the neighbouring fields, which fall
    // back to a fixed one.
    m_pvpAttemptVal = s.GetInt(Key("PvpAttempts"), m_pvpAttemptVal);
    m_uncollectedIntel = s.GetFloat(Key("UncollectedIntel"), 0.0f);
    m_pvpVictoryPoints = s.GetInt(Key("PvpVP"), 0);
    m_lastUsedVehicleType =
        static_cast<eVehicleType>(s.GetInt(Key("LastUsedVehicle"), static_cast<int>(eVehicleType::NONE)));
    m_PlayerEnergy = s.GetInt(Key("PlayerEnergy"), 0);
    m_PlayerStockedEnergy = s.GetInt(Key("StockedEnergy"), 0);
    m_PVPMatchMakingSLValueB = s.GetFloat(Key("PvpMatchMakingAlgo_B"), 0.0f);
    ReadStoredList(s, Key("DefenderLossesOwed"), "DefenderLossesOwed", m_defenderLossesOwed);
    // A count cannot be negative, so a stored -2 becomes 0.
    m_lossChargeUnacknowledged = std::max(0, s.GetInt(Key("LossChargeUnacknowledged"), 0));
    ReadStoredList(s, Key("MatchReportsPending"), "MatchReportsPending", m_matchReportsPending);
    ReadStoredList(s, Key("AttackPrizesOwed"), "AttackPrizesOwed", m_attackPrizesOwed);

    if (!m_playerData) m_playerData = std::make_shared<::PlayerData>();
    auto& d = *m_playerData;
    d.m_level = s.GetInt(Key("Level"), 0);
    d.m_levelUpRewardOwed = s.GetBool(Key("LevelUpRewardOwed"), false);
    d.m_xpAmount = s.GetInt(Key("XP"), 0);
    d.m_rankName = s.GetString(Key("Rank"), "");
    // Used as the default text, so a profile with no tutorial record starts with a fresh state and
    // is not taken for a damaged one.
    const std::string freshState = DataSaveUtility::ToJson(FTUEStateHandler{});
    std::string error;
    auto state = DataSaveUtility::Create<FTUEStateHandler>(
        s.GetString(Key("PlayerTutorialState"), freshState), &error);
    // A text that parses but holds a negative start index is rejected too and goes the same way as
    // an unreadable one.
    if (state && state->stateStartindex < 0) {
        error = "negative start index " + N(state->stateStartindex);
        state.reset();
    }
    d.m_isBaseVisited = s.GetBool(Key("IsBaseVisited"), false);
    d.m_isBaseButtonClicked = s.GetBool(Key("BaseButtonClicked"), false);
    d.m_isPvpFtueVisited = s.GetBool(Key("IsPvpFtueVisited"), false);
    d.m_purchaseGiftPaid = s.GetBool(Key("PurchaseGiftPaid"), false);
    // Has to be read before the fallback below: CheckpointFromProgress uses this flag, the XP and
    // the mission list, and would choose too early a checkpoint if they were not loaded yet.
    d.m_tutorialCompleted = s.GetBool(Key("TutorialCompleted"), false);
    if (!state) {
        // A damaged tutorial record neither restarts the tutorial (its rewards would pay twice) nor loses
        // the profile: the player resumes at the checkpoint the progress implies.
        state = CheckpointFromProgress();
        KVUtils::Diagnostics::Debug::Log("PlayerProfile: unreadable saved tutorial state (" + error +
                                         "), resuming at checkpoint " + N(state->stateStartindex) +
                                         ", state " + N(state->state));
    }
    d.m_currentFtueState = state;
    d.m_isPaidUser = s.GetBool(Key("IsPaidUser"), false);
    d.m_infantryKilled = s.GetInt(Key("InfantryKiled"), 0);
    d.m_vehicleKilled = s.GetInt(Key("VehicleKilled"), 0);
    d.m_gemsStolen = s.GetInt(Key("GemsStolen"), 0);

    LoadPacksData();

    // Loads into a new wallet object, so a holder of the earlier wallet pointer does not see the
    // loaded balances.
    m_myWallet = std::make_shared<CurrencyHolder>();
    m_myWallet->LoadCurrency(m_playerKey);
    // What the store held is the starting point: a later save that writes it back changes nothing.
    m_notedForm = DataSaveUtility::ToJson(*this);
    m_savedSinceNoted = false;
}

// Rebuilds the equipped weapons in two passes. The first reads the slots that hold a weapon; the
// second decides which empty slots are damage and fills them where it can. Two passes are needed
// because a replacement must not clash with a weapon in a later slot.
void PlayerProfile::LoadEquippedWeapons() {
    std::vector<WeaponRef> slots(kEquippedWeaponSlots);
    // Tells a slot that is stored but reads empty, which is damage, from one that was never
    // written.
    std::vector<bool> present(kEquippedWeaponSlots);
    int last = -1;
    for (int i = 0; i < kEquippedWeaponSlots; ++i) {
        const std::string key = Key("_EquippedWeapon_" + N(i));
        present[i] = engine::PlayerPrefs::HasKey(key);
        auto w = std::make_shared<WeaponLoadout>();
        w->LoadData(key);
        if (w->WeaponKey.empty()) continue;
        // The weapon's group is the owned weapon's: a slot's own copy of it may be lost.
        if (auto owned = GetWeaponLoadoutForKey(w->WeaponKey)) w->MyWeaponType = owned->MyWeaponType;
        slots[i] = w;
        last = i;
    }
    // True when some slot already holds a weapon of the same group or the same key, so a
    // replacement does not give two weapons to one group.
    auto held = [&](const WeaponLoadout& weapon) {
        return std::any_of(slots.begin(), slots.end(), [&](const auto& w) {
            return w && (w->MyWeaponType == weapon.MyWeaponType || w->WeaponKey == weapon.WeaponKey);
        });
    };
    // The slots are written in order, without gaps and never empty: a stored slot that reads empty, or a
    // missing one before an equipped one, is damage. It takes the first game's weapon of that slot when
    // owned and its group is free, else stays empty.
    for (int i = 0; i < kEquippedWeaponSlots; ++i) {
        // Skips filled slots and unwritten ones after the last weapon. With weapons in slots 0 and
        // 2 and nothing stored for 1 or 3, slot 1 is repaired and slot 3 is left alone.
        if (slots[i] || (!present[i] && i > last)) continue;
        WeaponRef fill;
        // There may be fewer default weapons than slots, so the index is tested before the table
        // is read.
        if (i < static_cast<int>(std::size(kDefaultEquippedWeapons)))
            if (auto owned = GetWeaponLoadoutForKey(kDefaultEquippedWeapons[i]); owned && !held(*owned))
                fill = owned;
        Save().KeepUnreadable(Key("_EquippedWeapon_" + N(i)), fill ? fill->WeaponKey : "",
                              "is an empty equipped-weapon slot");
        // Set at once, so the check for the next empty slot counts this replacement as held.
        slots[i] = fill;
    }
    // Slots that stayed empty are dropped here, so a position in m_equippedWeapons need not equal
    // its stored slot number.
    m_equippedWeapons.clear();
    for (auto& w : slots)
        if (w) m_equippedWeapons.push_back(std::move(w));
}

// The entries are plain texts under "Packs0", "Packs1" and so on, so the probe for a damaged count
// tests those keys directly.
void PlayerProfile::LoadPacksData() {
    m_packsCount = ReadCount("PacksBought", s_listBounds.packs, "Packs");
    m_packsBought.clear();
    for (int i = 0; i < m_packsCount; ++i) m_packsBought.push_back(Save().GetString(Key("Packs" + N(i)), ""));
}

// Takes the pointer by reference, so a record created here stays in the profile's member and the
// returned reference remains valid for as long as that member holds it.
PvPUpgradeData& PlayerProfile::Upgrade(std::shared_ptr<PvPUpgradeData>& record) {
    if (!record) record = std::make_shared<PvPUpgradeData>();
    return *record;
}

// Read from the store on each call and not kept in the profile. A missing or empty name gives
// "Guest", which is returned but not stored.
std::string PlayerProfile::GetPlayerUserName() {
    const std::string name = Save().GetString(Key("Username"), "");
    return name.empty() ? "Guest" : name;
}

// Writes to the store at once, so the name does not wait for SavePlayerData and m_unsaved stays as
// it was.
void PlayerProfile::SavePlayerUserName(const std::string& name) {
    Save().SetString(Key("Username"), name);
}

// Completes a profile that came from JSON. The player key is set to a fixed value, so saves go
// under that key whatever the text held, and the records that other methods use without a null
// test are created if the text lacked them.
void PlayerProfile::OnAfterJsonRead() {
    m_playerKey = "Player1";
    if (!m_playerData) m_playerData = std::make_shared<::PlayerData>();
    if (!m_myWallet) m_myWallet = std::make_shared<CurrencyHolder>();
    if (!m_equippedHAVehicle) m_equippedHAVehicle = std::make_shared<VehicleLoadout>();
    if (!m_equippedLAVehicle) m_equippedLAVehicle = std::make_shared<VehicleLoadout>();
    for (auto* r : {&m_economyUpgrade, &m_carrierUpgrade, &m_destroyerUpgrade, &m_shieldUpgradeData})
        Upgrade(*r);
}

// ---- wallet ----

int& PlayerProfile::Balance(eCurrencyType type) {
    // Creates an empty wallet when there is none, so the returned reference always has something
    // to point at.
    if (!m_myWallet) m_myWallet = std::make_shared<CurrencyHolder>();
    if (int* field = CurrencyByType::BalanceField(*m_myWallet, type)) return *field;
    // For a currency without a balance field the caller gets a spare zero. It is reset on each
    // call, so an amount written to it does not show up in the next one.
    static int none = 0;
    none = 0;
    return none;
}

// Without a wallet nothing can be bought. Unlike Balance, this does not create one, since the
// method is const.
bool PlayerProfile::CanBuy(const CurrencyItem& item) const {
    return m_myWallet && CurrencyByType::Covers(*m_myWallet, item);
}

// Takes the price from the balance, or refuses and leaves it as it is. With a balance of 30, a
// price of 20 leaves 10 and returns true, while a price of 50 returns false and still leaves 30.
bool PlayerProfile::OnSuccessfulPurchase(const CurrencyItem& item) {
    m_unsaved = true;
    // Only these three currencies are checked and charged. A purchase in another one takes nothing
    // from the wallet here, yet still raises the refresh event and returns true.
    const bool known = item.type == eCurrencyType::PREMIUM || item.type == eCurrencyType::INTEL ||
                       item.type == eCurrencyType::GRIND;
    if (known) {
        if (!CanBuy(item)) {
            KVUtils::Diagnostics::Debug::Log("PlayerProfile: purchase of " + N(item.value) +
                                             " refused, the balance is lower");
            return false;
        }
        Balance(item.type) -= item.value;
    }
    // Raised after the balance has changed, so listeners read the new amount. A refused purchase
    // returns earlier and raises nothing.
    MessageManagerScript::RefreshPlayerProfileEvent();
    return true;
}

// Unlike a purchase, a loss is charged even when the balance does not cover it: 10 with a loss of
// 25 becomes -15. Amounts of zero or less are ignored, so a loss can never add currency.
void PlayerProfile::ChargeLostToAttacks(const CurrencyItem& item) {
    if (item.value <= 0) return;
    int& balance = Balance(item.type);
    // Subtracted in a wider type and then limited to the lowest int, because a deeply negative
    // balance could otherwise overflow.
    balance = static_cast<int>(
        std::max<long long>(std::numeric_limits<int>::min(), static_cast<long long>(balance) - item.value));
    MessageManagerScript::RefreshPlayerProfileEvent();
}

// ---- aircraft ----

bool PlayerProfile::IsVehicleBought(const std::string& key) const {
    return GetVehicleLoadoutForKey(key) != nullptr;
}

// Returns the first owned vehicle with this key, or null. It is the shared object itself, so the
// upgrade setters below change the owned vehicle through it.
PlayerProfile::VehicleRef PlayerProfile::GetVehicleLoadoutForKey(const std::string& key) const {
    for (const auto& v : m_ownedVehicles)
        if (v && v->VehicleKey == key) return v;
    return nullptr;
}

void PlayerProfile::SetEquippedVehicleHA(const std::string& key) {
    m_unsaved = true;
    // A key that is not owned leaves the equipped vehicle in place. On success the equipped and
    // the owned vehicle are one object, so a later upgrade shows in both.
    if (auto v = GetVehicleLoadoutForKey(key)) m_equippedHAVehicle = v;
}

void PlayerProfile::SetEquippedVehicleLA(const std::string& key) {
    m_unsaved = true;
    if (auto v = GetVehicleLoadoutForKey(key)) m_equippedLAVehicle = v;
}

bool PlayerProfile::IsVehicleEquipped(const std::string& key) const {
    // An empty key is refused first, as it would otherwise match an equipped loadout that has no
    // key.
    if (key.empty() || !m_equippedHAVehicle || !m_equippedLAVehicle) return false;
    return m_equippedLAVehicle->VehicleKey == key || m_equippedHAVehicle->VehicleKey == key;
}

PlayerProfile::VehicleRef PlayerProfile::GetlastUsedVehicle(eVehicleType type) const {
    // Any type other than LOWALITITUDE, NONE included, gives the high-altitude vehicle. The result
    // may be null if none has been set.
    return type == eVehicleType::LOWALITITUDE ? m_equippedLAVehicle : m_equippedHAVehicle;
}

void PlayerProfile::SetUpgradeKeyForVehicle(const std::string& vehicleKey, const std::string& upgradeKey) {
    m_unsaved = true;
    if (auto v = GetVehicleLoadoutForKey(vehicleKey)) v->UpgradeKey = upgradeKey;
}

void PlayerProfile::SetPendingUpgradeKeyForVehicle(const std::string& vehicleKey,
                                                   const std::string& pendingKey) {
    m_unsaved = true;
    if (auto v = GetVehicleLoadoutForKey(vehicleKey)) v->PendingUpgradeKey = pendingKey;
}

// ---- weapons ----

bool PlayerProfile::IsWeaponBought(const std::string& key) const {
    return GetWeaponLoadoutForKey(key) != nullptr;
}

// Skips null entries and returns the first match. Loading equipped weapons, equipping and the
// upgrade setters depend on getting the shared owned object, not a copy.
PlayerProfile::WeaponRef PlayerProfile::GetWeaponLoadoutForKey(const std::string& key) const {
    for (const auto& w : m_ownedWeapons)
        if (w && w->WeaponKey == key) return w;
    return nullptr;
}

// Keeps one weapon per group: an equipped weapon of the same group is replaced in its position,
// otherwise the new one goes at the end. A weapon that is not owned changes nothing.
void PlayerProfile::SetEquippedWeapon(const std::string& key) {
    m_unsaved = true;
    auto owned = GetWeaponLoadoutForKey(key);
    if (!owned) return;
    for (auto& w : m_equippedWeapons) {
        if (w && w->MyWeaponType == owned->MyWeaponType) {
            w = owned;
            return;
        }
    }
    m_equippedWeapons.push_back(owned);
}

bool PlayerProfile::IsWeaponTypeEquipped(Group group) const {
    return GetEquippedWeaponOfType(group) != nullptr;
}

PlayerProfile::WeaponRef PlayerProfile::GetEquippedWeaponOfType(Group group) const {
    for (const auto& w : m_equippedWeapons)
        if (w && w->MyWeaponType == group) return w;
    return nullptr;
}

// Keeps the order of the owned list. The vector is new, but the weapons in it are the shared owned
// ones.
std::vector<PlayerProfile::WeaponRef> PlayerProfile::GetWeaponsForType(Group group) const {
    std::vector<WeaponRef> out;
    for (const auto& w : m_ownedWeapons)
        if (w && w->MyWeaponType == group) out.push_back(w);
    return out;
}

// propIndex has to be the number of an eUprgradableProps value, as it is cast unchanged. An
// unknown weapon key leaves the upgrades alone.
void PlayerProfile::SetUpgradeKeyForWeapon(const std::string& weaponKey, const std::string& upgradeKey,
                                           int propIndex) {
    m_unsaved = true;
    if (auto w = GetWeaponLoadoutForKey(weaponKey))
        w->WeaponUpgrades->Set(static_cast<eUprgradableProps>(propIndex), upgradeKey);
}

void PlayerProfile::SetPendingUpgradeKeyForWeapon(const std::string& weaponKey, const std::string& pendingKey,
                                                  int propIndex) {
    m_unsaved = true;
    m_unsaved = true;
    if (auto w = GetWeaponLoadoutForKey(weaponKey))
        w->PendingWeaponUpgrades->Set(static_cast<eUprgradableProps>(propIndex), pendingKey);
}

// The pending entry is found by property alone. The second parameter, which has no name, plays no
// part, so whatever is pending for that property is emptied.
void PlayerProfile::RemovePendingUpgradeKeyForWeapon(const std::string& weaponKey, const std::string&,
                                                     int propIndex) {
    m_unsaved = true;
    m_unsaved = true;
    m_unsaved = true;
    if (auto w = GetWeaponLoadoutForKey(weaponKey))
        w->PendingWeaponUpgrades->Set(static_cast<eUprgradableProps>(propIndex), "");
}

// ---- consumables ----

int PlayerProfile::GetConsumableCount(Consumable type) const {
    for (const auto& c : m_ownedConsumables)
        if (c.m_consumableType == type) return c.m_consumableCount;
    return 0;
}

// Stops at zero: using 5 of 2 leaves 0. The entry stays in the list, so AddConsumables finds it
// again later.
void PlayerProfile::UseConsumable(Consumable type, int count) {
    m_unsaved = true;
    for (auto& c : m_ownedConsumables)
        if (c.m_consumableType == type) c.m_consumableCount = std::max(0, c.m_consumableCount - count);
}

void PlayerProfile::AddConsumables(Consumable type, int count) {
    m_unsaved = true;
    bool found = false;
    for (auto& c : m_ownedConsumables) {
        if (c.m_consumableType != type) continue;
        found = true;
        // Added in a wider type so the sum cannot overflow before it is limited: 990 plus 20
        // becomes 999.
        const long long sum = static_cast<long long>(c.m_consumableCount) + count;
        c.m_consumableCount = sum > 999 ? 999 : static_cast<int>(sum);
    }
    // A type not in the list yet gets its own entry, which keeps one entry per type as long as
    // entries are added here.
    if (!found) {
        ConsumableLoadOut c;
        c.m_consumableType = type;
        c.m_consumableCount = count;
        m_ownedConsumables.push_back(c);
    }
}

// ---- player base ----

namespace {
// Shared by the four setters below, which differ only in the record they pass. Upgrade runs first
// in each, so the reference is valid even if the record did not exist.
void SetBase(PvPUpgradeData& r, int tier, int level, const std::string& key) {
    r.m_upgradeKey = key;
    r.m_tierIndex = tier;
    r.m_upgradeLevel = level;
}
}  // namespace

void PlayerProfile::SetEconomyData(int t, int l, const std::string& k) {
    m_unsaved = true;
    SetBase(Upgrade(m_economyUpgrade), t, l, k);
}
void PlayerProfile::SetShieldData(int t, int l, const std::string& k) {
    m_unsaved = true;
    SetBase(Upgrade(m_shieldUpgradeData), t, l, k);
}
void PlayerProfile::SetDestroyerData(int t, int l, const std::string& k) {
    m_unsaved = true;
    SetBase(Upgrade(m_destroyerUpgrade), t, l, k);
}
void PlayerProfile::SetCarrierData(int t, int l, const std::string& k) {
    m_unsaved = true;
    SetBase(Upgrade(m_carrierUpgrade), t, l, k);
}

// ---- campaign progress ----

bool PlayerProfile::IsMissionComplete(const std::string& missionKey, int tier) const {
    // The search goes on after a record of the right tier without the mission, because the list
    // itself does not rule out two records for one tier.
    for (const auto& p : m_missionProgressList) {
        if (!p || p->m_tierIndex != tier) continue;
        if (std::find(p->m_completedMissions.begin(), p->m_completedMissions.end(), missionKey) !=
            p->m_completedMissions.end())
            return true;
    }
    return false;
}

// A tier counts as unlocked when it has a record, so null means locked; IsTierUnlockedForPlayer
// rests on this.
std::shared_ptr<MissionProgressData> PlayerProfile::GetTierDataOfPlayer(int tier) const {
    for (const auto& p : m_missionProgressList)
        if (p && p->m_tierIndex == tier) return p;
    return nullptr;
}

bool PlayerProfile::IsTierUnlockedForPlayer(int tier) const {
    return GetTierDataOfPlayer(tier) != nullptr;
}

int PlayerProfile::GetCurrentClusterForTier(int tier) const {
    auto p = GetTierDataOfPlayer(tier);
    // 0 stands for a tier without a record as well as for cluster 0, so callers that need the
    // difference must ask IsTierUnlockedForPlayer.
    return p ? p->m_clusterIndex : 0;
}

// Puts the tier back to cluster 0. No cluster is passed in, and a tier without a record is left
// without one.
void PlayerProfile::SetCurrentClusterForTier(int tier) {
    m_unsaved = true;
    for (auto& p : m_missionProgressList)
        if (p && p->m_tierIndex == tier) p->m_clusterIndex = 0;
}

// Adds a tier's record, or updates the one that exists. An update copies the cluster and the grind
// fields only: the existing completed missions and the reward flag stay, so progress is not lost
// to a newer, emptier record.
void PlayerProfile::AddTierProgressionData(const std::shared_ptr<MissionProgressData>& record) {
    m_unsaved = true;
    if (!record) return;
    if (auto existing = GetTierDataOfPlayer(record->m_tierIndex)) {
        existing->m_clusterIndex = record->m_clusterIndex;
        existing->m_grindLoopsHA = record->m_grindLoopsHA;
        existing->m_grindLoopsLA = record->m_grindLoopsLA;
        existing->m_lastPlayerGrindHA = record->m_lastPlayerGrindHA;
        existing->m_lastPlayerGrindLA = record->m_lastPlayerGrindLA;
        return;
    }
    // The list holds the caller's own object, so later changes made through that pointer show up
    // in the profile. The latest tier is worked out again because only a new record can raise it.
    m_missionProgressList.push_back(record);
    SetPlayersLatestTierUnlocked();
}

// Tiers 1, 3 and 2 give 3, and an empty list gives 0. The any flag makes the first record set the
// starting value, so the result is a tier that is really in the list.
void PlayerProfile::SetPlayersLatestTierUnlocked() {
    int highest = 0;
    bool any = false;
    for (const auto& p : m_missionProgressList) {
        if (!p) continue;
        highest = any ? std::max(highest, p->m_tierIndex) : p->m_tierIndex;
        any = true;
    }
    m_currentTierIndex = any ? highest : 0;
}

int PlayerProfile::GetLastUnclockedTier() const {
    // Starts at 1, so a profile with no records reports tier 1 here, where
    // SetPlayersLatestTierUnlocked would store 0.
    int highest = 1;
    for (const auto& p : m_missionProgressList)
        if (p) highest = std::max(highest, p->m_tierIndex);
    return highest;
}
