#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/FTUEStateHandler.h"
#include "core/persistence/JsonRecord.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PvPUpgradeData.h"
#include "core/persistence/VehicleLoadout.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/shared/eUprgradableProps.h"
#include "core/shared/eVehicleType.h"

// Catalogue entries and managers of the arsenal: the operations that read them are defined with the
// arsenal (arsenal/PlayerProfileInventory.cpp), so the profile stays on its floor.
class VehicleData;
class VehicleDataManager;
class VehicleProgressionManager;
class WeaponData;

/// The player's saved state: aircraft, weapons, consumables, wallet, progress, PvP values and base.
/// Saved value by value under keys that begin with the player key; the JSON form is the exchange
/// format of profiles between players (an opponent's profile is this record too).
class PlayerProfile {
public:
    using VehicleRef = std::shared_ptr<VehicleLoadout>;
    using WeaponRef = std::shared_ptr<WeaponLoadout>;
    using Group = TypeInfoScript::WeaponGroup;
    using Consumable = TypeInfoScript::ConsumableType;

    /// Upper bound of a stored list count; a larger (damaged) count is refused.
    static constexpr int kMaxStoredCount = 10000;
    /// How many entries each stored list can hold at most: what the catalogue has (set once it loads).
    struct StoredListBounds {
        int weapons, vehicles, consumables, tiers, packs;
    };
    static inline StoredListBounds s_listBounds{kMaxStoredCount, kMaxStoredCount, kMaxStoredCount,
                                                kMaxStoredCount, kMaxStoredCount};

    /// The weapons a first game equips, one per slot in slot order; a damaged slot loads its own.
    static constexpr const char* kDefaultEquippedWeapons[] = {"mg_1_normal", "cannon_1_normal",
                                                              "rocket_1_normal", "missile_1_normal"};
    /// How many equipped-weapon slots the store holds.
    static constexpr int kEquippedWeaponSlots = 6;

    // Public fields.
    int m_pvpAttemptVal = 0;
    float m_uncollectedIntel = 0.0f;
    int m_pvpVictoryPoints = 0;
    int m_PlayerEnergy = 0;
    int m_PlayerStockedEnergy = 0;
    std::shared_ptr<PvPUpgradeData> m_economyUpgrade = std::make_shared<PvPUpgradeData>();
    std::shared_ptr<PvPUpgradeData> m_carrierUpgrade = std::make_shared<PvPUpgradeData>();
    std::shared_ptr<PvPUpgradeData> m_destroyerUpgrade = std::make_shared<PvPUpgradeData>();
    std::shared_ptr<PvPUpgradeData> m_shieldUpgradeData = std::make_shared<PvPUpgradeData>();
    std::string m_pendingUpgradeLevelkey;
    float m_PVPMatchMakingSLValueB = 0.0f;
    // What this device still owes the server's loss scores: stored with the profile on the device, not in
    // its exchange form, which other players read.
    /// Intel a beaten defender loses, kept until the server has added it to the defender's loss score.
    struct DefenderLossOwed {
        std::string m_userName;
        int m_intel = 0;
        static auto JsonFields() {
            return std::make_tuple(JsonField("m_userName", &DefenderLossOwed::m_userName),
                                   JsonField("m_intel", &DefenderLossOwed::m_intel));
        }
    };
    std::vector<DefenderLossOwed> m_defenderLossesOwed;
    /// A match report the backend has not confirmed, kept to be sent again under the same attack id (its
    /// session-wide custom data), so a report whose answer was lost is recorded once and its loss follows.
    struct MatchReportPending {
        std::string m_attackId;
        std::string m_userName;  ///< the defender
        int m_intel = 0;         ///< what the defender loses once the report is confirmed
        std::string m_session;   ///< the match record as JSON
        static auto JsonFields() {
            return std::make_tuple(JsonField("m_attackId", &MatchReportPending::m_attackId),
                                   JsonField("m_userName", &MatchReportPending::m_userName),
                                   JsonField("m_intel", &MatchReportPending::m_intel),
                                   JsonField("m_session", &MatchReportPending::m_session));
        }
    };
    std::vector<MatchReportPending> m_matchReportsPending;
    /// What a won match owes the attacker, saved with its report and kept until it is paid: the result
    /// screen pays it, or the next start when the game ended before the screen did.
    struct AttackPrizeOwed {
        std::string m_attackId;
        int m_intel = 0;
        int m_victoryPoints = 0;
        static auto JsonFields() {
            return std::make_tuple(JsonField("m_attackId", &AttackPrizeOwed::m_attackId),
                                   JsonField("m_intel", &AttackPrizeOwed::m_intel),
                                   JsonField("m_victoryPoints", &AttackPrizeOwed::m_victoryPoints));
        }
    };
    std::vector<AttackPrizeOwed> m_attackPrizesOwed;
    /// Intel charged at a login for attacks while away, kept until the server has taken it off this
    /// player's loss score: the next login charges only what the score holds beyond it.
    int m_lossChargeUnacknowledged = 0;

    // Properties.
    VehicleRef EquippedHAVehicle() const { return m_equippedHAVehicle; }
    void SetEquippedHAVehicle(VehicleRef v) { m_equippedHAVehicle = std::move(v); }
    VehicleRef EquippedLAVehicle() const { return m_equippedLAVehicle; }
    void SetEquippedLAVehicle(VehicleRef v) { m_equippedLAVehicle = std::move(v); }
    const std::vector<WeaponRef>& EquippedWeapons() const { return m_equippedWeapons; }
    std::vector<VehicleRef>& OwnedVehicles() { return m_ownedVehicles; }
    std::vector<WeaponRef>& OwnedWeapons() { return m_ownedWeapons; }
    std::vector<ConsumableLoadOut>& OwnedConsumables() { return m_ownedConsumables; }
    const std::string& PlayerName() const { return m_playerName; }
    void SetPlayerName(const std::string& v) { m_playerName = v; }
    const std::string& PlayerKey() const { return m_playerKey; }
    const std::string& LastPlayedMission() const { return m_lastPlayedMission; }
    void SetLastPlayedMission(const std::string& v) { Change(m_lastPlayedMission, v); }
    const std::string& LastMissionResult() const { return m_lastMissionResult; }
    void SetLastMissionResult(const std::string& v) { Change(m_lastMissionResult, v); }
    std::shared_ptr<::PlayerData> PlayerData() const { return m_playerData; }
    void SetPlayerData(std::shared_ptr<::PlayerData> v) { m_playerData = std::move(v); }
    std::shared_ptr<CurrencyHolder> Wallet() const { return m_myWallet; }
    void SetWallet(std::shared_ptr<CurrencyHolder> v) { m_myWallet = std::move(v); }
    std::shared_ptr<CurrencyHolder> WalletLimit() const { return m_maxWalletLimit; }
    void SetWalletLimit(std::shared_ptr<CurrencyHolder> v) { m_maxWalletLimit = std::move(v); }
    eVehicleType LastUsedVehicleType() const { return m_lastUsedVehicleType; }
    void SetLastUsedVehicleType(eVehicleType v) { Change(m_lastUsedVehicleType, v); }
    const std::string& LastPlayedWinMission() const { return m_lastPlayedWinMission; }
    void SetLastPlayedWinMission(const std::string& v) { Change(m_lastPlayedWinMission, v); }
    const std::string& LastPlayedBoss() const { return m_lastPlayedBoss; }
    void SetLastPlayedBoss(const std::string& v) { Change(m_lastPlayedBoss, v); }
    int CurrentClusterIndex() const { return m_currentClusterIndex; }
    void SetCurrentClusterIndex(int v) { Change(m_currentClusterIndex, v); }
    int CurrentTierIndex() const { return m_currentTierIndex; }
    void SetCurrentTierIndex(int v) { Change(m_currentTierIndex, v); }
    std::vector<std::shared_ptr<MissionProgressData>>& MissionProgressList() { return m_missionProgressList; }
    std::vector<std::string>& PacksBought() { return m_packsBought; }

    int vehicleCount() const { return m_vehicleCount; }
    int weaponCount() const { return m_weaponCount; }
    int consumableCount() const { return m_consumableCount; }
    int tierCount() const { return m_tierCount; }
    int packsCount() const { return m_packsCount; }

    // Saving and loading. A partial save or a change through the operations below marks the profile
    // unsaved; the game state writes a marked profile whole at the end of the frame, so one player action
    // reaches the store as one commit.
    /// Writes every part; committed with the frame's other writes.
    void SavePlayerData();
    bool HasUnsavedChanges() const { return m_unsaved; }
    void MarkUnsaved() { m_unsaved = true; }
    /// Whether the exchange form (what the cloud copy and other players hold) differs from the one noted
    /// last, the one loaded, or none for a profile never noted (new, or taken from elsewhere); notes the
    /// present one. The form is read only when a whole save was made since, so a frame without one costs
    /// nothing.
    bool NoteExchangeForm();
    void SaveOwnedVehicles();
    void SaveEquippedVehicle();
    void SaveOwnedWeaponData();
    void SaveEquippedWeaponData();
    void SavePvpData();
    void SaveMissionProgress();
    void SavePacksData();
    void SavePlayerXpData();
    void SavePlayerStats();
    void SavePlayerLevelData();
    void SavePlayerCurrency();
    void SaveConsumableData();
    void SavePlayerFTUEState();
    void LoadPlayerData();
    void LoadPacksData();
    /// Takes from the device's own profile what lives on the device alone and not in the exchange form, as
    /// this profile (a cloud copy) takes its place: what was sent and not confirmed, the tutorial gift's paid
    /// mark, and a level-up still owed when this profile stands at the level it was owed for.
    void KeepDeviceRecordsOf(const PlayerProfile& device);
    /// "Guest" when none is stored.
    std::string GetPlayerUserName();
    void SavePlayerUserName(const std::string& name);

    // Wallet.
    bool CanBuy(const CurrencyItem& item) const;
    /// Spends the item's amount and announces the change; refused (false, nothing spent) when the
    /// balance does not cover it.
    bool OnSuccessfulPurchase(const CurrencyItem& item);
    /// Takes what attacks took while the player was away, whatever the balance: it may go below zero,
    /// and later income repays it. Announces the change.
    void ChargeLostToAttacks(const CurrencyItem& item);

    // Aircraft.
    void AddVehicleToInventory(const VehicleData& vehicle);
    bool IsVehicleBought(const std::string& key) const;
    VehicleRef GetVehicleLoadoutForKey(const std::string& key) const;
    void SetEquippedVehicleHA(const std::string& key);
    void SetEquippedVehicleLA(const std::string& key);
    bool IsVehicleEquipped(const std::string& key) const;
    VehicleRef GetlastUsedVehicle(eVehicleType type) const;
    /// Adds XP to every owned aircraft with the key and sets its level from its catalogue XP table.
    void AddVehicleXP(const std::string& key, int amount, const VehicleDataManager& vehicles,
                      const VehicleProgressionManager& progression);
    void SetUpgradeKeyForVehicle(const std::string& vehicleKey, const std::string& upgradeKey);
    void SetPendingUpgradeKeyForVehicle(const std::string& vehicleKey, const std::string& pendingKey);

    // Weapons.
    void AddWeaponToInventory(const WeaponData& weapon);
    bool IsWeaponBought(const std::string& key) const;
    WeaponRef GetWeaponLoadoutForKey(const std::string& key) const;
    /// Reads the equipped-weapon slots (after the owned weapons).
    void LoadEquippedWeapons();
    void SetEquippedWeapon(const std::string& key);
    bool IsWeaponTypeEquipped(Group group) const;
    WeaponRef GetEquippedWeaponOfType(Group group) const;
    std::vector<WeaponRef> GetWeaponsForType(Group group) const;
    void SetUpgradeKeyForWeapon(const std::string& weaponKey, const std::string& upgradeKey, int propIndex);
    void SetPendingUpgradeKeyForWeapon(const std::string& weaponKey, const std::string& pendingKey,
                                       int propIndex);
    void RemovePendingUpgradeKeyForWeapon(const std::string& weaponKey, const std::string& pendingKey,
                                          int propIndex);

    // Consumables.
    int GetConsumableCount(Consumable type) const;
    void UseConsumable(Consumable type, int count);
    void AddConsumables(Consumable type, int count);

    // Player base: the record takes the progression entry's key, the tier and the level.
    void SetEconomyData(int tierIndex, int upgradeLevel, const std::string& entryKey);
    void SetShieldData(int tierIndex, int upgradeLevel, const std::string& entryKey);
    void SetDestroyerData(int tierIndex, int upgradeLevel, const std::string& entryKey);
    void SetCarrierData(int tierIndex, int upgradeLevel, const std::string& entryKey);

    // Campaign progress (tiers from 1).
    bool IsMissionComplete(const std::string& missionKey, int tier) const;
    std::shared_ptr<MissionProgressData> GetTierDataOfPlayer(int tier) const;
    bool IsTierUnlockedForPlayer(int tier) const;
    int GetCurrentClusterForTier(int tier) const;
    void SetCurrentClusterForTier(int tier);
    void AddTierProgressionData(const std::shared_ptr<MissionProgressData>& record);
    void SetPlayersLatestTierUnlocked();
    int GetLastUnclockedTier() const;

    /// Records that must exist are restored after reading a text from outside; the player key is fixed.
    void OnAfterJsonRead();

    static auto JsonFields() {
        using P = PlayerProfile;
        return std::tuple_cat(
            std::make_tuple(JsonField("m_pvpAttemptVal", &P::m_pvpAttemptVal),
                            JsonField("m_uncollectedIntel", &P::m_uncollectedIntel),
                            JsonField("m_pvpVictoryPoints", &P::m_pvpVictoryPoints),
                            JsonField("m_PlayerEnergy", &P::m_PlayerEnergy),
                            JsonField("m_PlayerStockedEnergy", &P::m_PlayerStockedEnergy),
                            JsonField("m_economyUpgrade", &P::m_economyUpgrade),
                            JsonField("m_carrierUpgrade", &P::m_carrierUpgrade),
                            JsonField("m_destroyerUpgrade", &P::m_destroyerUpgrade),
                            JsonField("m_shieldUpgradeData", &P::m_shieldUpgradeData),
                            JsonField("m_pendingUpgradeLevelkey", &P::m_pendingUpgradeLevelkey),
                            JsonField("m_PVPMatchMakingSLValueB", &P::m_PVPMatchMakingSLValueB)),
            std::make_tuple(JsonField("EquippedHAVehicle", &P::m_equippedHAVehicle),
                            JsonField("EquippedLAVehicle", &P::m_equippedLAVehicle),
                            JsonField("EquippedWeapons", &P::m_equippedWeapons),
                            JsonField("OwnedVehicles", &P::m_ownedVehicles),
                            JsonField("OwnedWeapons", &P::m_ownedWeapons),
                            JsonField("OwnedConsumables", &P::m_ownedConsumables),
                            JsonField("PlayerName", &P::m_playerName),
                            JsonField("PlayerKey", &P::m_playerKey),
                            JsonField("LastPlayedMission", &P::m_lastPlayedMission),
                            JsonField("LastMissionResult", &P::m_lastMissionResult),
                            JsonField("PlayerData", &P::m_playerData), JsonField("Wallet", &P::m_myWallet),
                            JsonField("WalletLimit", &P::m_maxWalletLimit),
                            JsonField("LastUsedVehicleType", &P::m_lastUsedVehicleType),
                            JsonField("LastPlayedWinMission", &P::m_lastPlayedWinMission),
                            JsonField("LastPlayedBoss", &P::m_lastPlayedBoss),
                            JsonField("CurrentClusterIndex", &P::m_currentClusterIndex),
                            JsonField("CurrentTierIndex", &P::m_currentTierIndex),
                            JsonField("MissionProgressList", &P::m_missionProgressList),
                            JsonField("PacksBought", &P::m_packsBought)));
    }

private:
    /// A stored field set to a new value marks the profile, so the frame's save writes it.
    template <class T, class V>
    void Change(T& field, const V& value) {
        if (field == value) return;
        field = value;
        m_unsaved = true;
    }

    std::string Key(const std::string& suffix) const { return m_playerKey + suffix; }
    /// The stored count of a list; a damaged one (of another type, negative, beyond `bound`) reads the
    /// entries present, at most `bound`, and stays stored as it is until the list changes.
    int ReadCount(const std::string& suffix, int bound, const std::string& entryPrefix,
                  const std::string& entrySuffix = "");
    /// The tutorial checkpoint the profile's progress implies, for an unreadable saved one.
    std::shared_ptr<FTUEStateHandler> CheckpointFromProgress() const;
    int& Balance(eCurrencyType type);
    PvPUpgradeData& Upgrade(std::shared_ptr<PvPUpgradeData>& record);

    VehicleRef m_equippedHAVehicle = std::make_shared<VehicleLoadout>();
    VehicleRef m_equippedLAVehicle = std::make_shared<VehicleLoadout>();
    std::vector<WeaponRef> m_equippedWeapons;
    std::vector<VehicleRef> m_ownedVehicles;
    std::vector<WeaponRef> m_ownedWeapons;
    std::vector<ConsumableLoadOut> m_ownedConsumables;
    std::string m_playerName;
    eVehicleType m_lastUsedVehicleType = eVehicleType::ANY;
    std::string m_lastPlayedMission;
    std::string m_lastMissionResult;
    std::shared_ptr<CurrencyHolder> m_myWallet = std::make_shared<CurrencyHolder>();
    std::shared_ptr<CurrencyHolder> m_maxWalletLimit;
    std::string m_playerKey = "Player1";
    int m_vehicleCount = 0;
    int m_weaponCount = 0;
    int m_consumableCount = 0;
    int m_tierCount = 0;
    std::shared_ptr<::PlayerData> m_playerData = std::make_shared<::PlayerData>();
    int m_currentClusterIndex = 0;
    int m_currentTierIndex = 0;
    std::string m_lastPlayedWinMission;
    std::string m_lastPlayedBoss;
    std::vector<std::shared_ptr<MissionProgressData>> m_missionProgressList;
    int m_packsCount = 0;
    std::vector<std::string> m_packsBought;
    bool m_unsaved = false;
    std::string m_notedForm;
    bool m_savedSinceNoted = false;
};
