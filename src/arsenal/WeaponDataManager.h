#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/BombsData.h"
#include "arsenal/CannonData.h"
#include "arsenal/MGWeaponData.h"
#include "arsenal/MissileLauncherData.h"
#include "arsenal/RockeLauncherData.h"
#include "arsenal/WeaponData.h"
#include "core/persistence/BaseDataManager.h"
#include "core/persistence/WeaponUpgradeLoadout.h"

/// The catalogue's weapons. The asset keeps them in six class lists; the combined list (machine guns,
/// cannons, bombs, missiles, rockets, others) is built at run time and is the order of every weapon list.
class WeaponDataManager : public BaseDataManager {
public:
    using Group = TypeInfoScript::WeaponGroup;
    using List = std::vector<std::shared_ptr<WeaponData>>;

    List m_allWeapons;
    std::vector<std::shared_ptr<MGWeaponData>> m_allMGWeapons;
    std::vector<std::shared_ptr<CannonData>> m_allCannons;
    std::vector<std::shared_ptr<MissileLauncherData>> m_allMissileLaunchers;
    std::vector<std::shared_ptr<RockeLauncherData>> m_allRocketLaunchers;
    std::vector<std::shared_ptr<BombsData>> m_allBombs;
    List m_allMiscWeapons;

    /// The combined list, built when empty.
    const List& AllWeapons() { return GetAllWeapons(); }
    const List& GetAllWeapons();
    const std::vector<std::shared_ptr<MGWeaponData>>& AllMGs() const { return m_allMGWeapons; }
    const std::vector<std::shared_ptr<CannonData>>& AllCannons() const { return m_allCannons; }
    const std::vector<std::shared_ptr<MissileLauncherData>>& AllMissileLaunchers() const {
        return m_allMissileLaunchers;
    }
    const std::vector<std::shared_ptr<RockeLauncherData>>& AllRocketLaunchers() const {
        return m_allRocketLaunchers;
    }
    const std::vector<std::shared_ptr<BombsData>>& AllBombs() const { return m_allBombs; }
    const List& AllMiscWeapons() const { return m_allMiscWeapons; }

    /// Builds the combined list again.
    void RefreshWeaponData();
    std::shared_ptr<WeaponData> GetWeaponForKey(const std::string& key);
    std::shared_ptr<MGWeaponData> GetMgForKey(const std::string& key) const;
    std::shared_ptr<CannonData> GetCannonForKey(const std::string& key) const;
    std::shared_ptr<MissileLauncherData> GetMissileForKey(const std::string& key) const;
    std::shared_ptr<RockeLauncherData> GetRocketForKey(const std::string& key) const;
    std::shared_ptr<BombsData> GetBombForKey(const std::string& key) const;
    std::shared_ptr<WeaponData> GetMiscWeaponForKey(const std::string& key) const;
    /// The records of a class list whose tier index is at most the tier.
    std::vector<std::shared_ptr<MGWeaponData>> GetMgsForTier(int tier) const;
    std::vector<std::shared_ptr<CannonData>> GetCannonsForTier(int tier) const;
    std::vector<std::shared_ptr<MissileLauncherData>> GetMissilesForTier(int tier) const;
    std::vector<std::shared_ptr<RockeLauncherData>> GetRocketsForTier(int tier) const;
    std::vector<std::shared_ptr<BombsData>> GetBombsForTier(int tier) const;
    List GetAMRsForTier(int tier) const;
    /// Combined-list weapons of tier index at most the tier that the store may show.
    List GetWeaponsForTier(int tier);
    List GetWeaponsOfType(Group group);
    std::vector<std::string> GetWeaponkeysOfType(Group group);
    std::vector<std::string> GetAllWeaponKeys();
    /// Weapons already in the combined list that can drop from the crate.
    List GetAllWeaponsEligibleForGatcha(const std::string& crateKey) const;
    /// A deep copy of the catalogue weapon with the upgrade keys applied, one per property (empty for none);
    /// nothing for an unknown key.
    std::shared_ptr<WeaponData> GetWeaponWithUpgrade(const std::string& key,
                                                     const std::vector<std::string>& upgrades);
    std::shared_ptr<WeaponData> GetWeaponWithUpgrade(const std::string& key,
                                                     const WeaponUpgradeLoadout* upgrades);
    /// Sorts the combined list into the class lists (catalogue building).
    void DistributeClasses();

    static auto JsonFields() {
        using M = WeaponDataManager;
        return std::make_tuple(
            JsonField("m_allMGWeapons", &M::m_allMGWeapons), JsonField("m_allCannons", &M::m_allCannons),
            JsonField("m_allMissileLaunchers", &M::m_allMissileLaunchers),
            JsonField("m_allRocketLaunchers", &M::m_allRocketLaunchers),
            JsonField("m_allBombs", &M::m_allBombs), JsonField("m_allMiscWeapons", &M::m_allMiscWeapons));
    }
};
