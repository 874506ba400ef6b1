/*
 * Looks up, filters and upgrades catalogue weapons, held as shared records in class lists and one
 * combined list. The combined list is built from the class lists on first use and then kept, so a
 * record added to a class list later is found by the searches over all weapons only after
 * RefreshWeaponData. The per-class getters read their own list and do not depend on it.
 * DistributeClasses works the other way, from the combined list into the class lists. Results
 * share the catalogue's records, except GetWeaponWithUpgrade, which works on a copy.
 */
#include "arsenal/WeaponDataManager.h"

#include "core/persistence/ObjectCopier.h"
#include "engine/Engine.h"

namespace {

// Scans in list order and skips null entries, so the first of two records with the same key wins.
// An unknown key gives a null pointer.
template <class List>
auto FirstWithKey(const List& list, const std::string& key) -> typename List::value_type {
    for (const auto& r : list)
        if (r && r->m_key == key) return r;
    return nullptr;
}

// Keeps the list's order and includes the tier itself: with tier 2, records of tier index 0, 1 and
// 2 pass and 3 does not.
template <class List>
List UpToTier(const List& list, int tier) {
    List out;
    for (const auto& r : list)
        if (r && r->m_tierIndex <= tier) out.push_back(r);
    return out;
}

template <class List>
void Append(WeaponDataManager::List& to, const List& from) {
    to.insert(to.end(), from.begin(), from.end());
}

/// A class list takes the record itself when it has the list's type, else a copy of it in that type.
template <class T>
void Into(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<WeaponData>& w) {
    auto typed = std::dynamic_pointer_cast<T>(w);
    if (!typed) {
        // Only the WeaponData part is assigned, so whatever T adds keeps its default values. The
        // class list then holds a different object from the combined list.
        typed = std::make_shared<T>();
        static_cast<WeaponData&>(*typed) = *w;
    }
    list.push_back(typed);
}

}  // namespace

const WeaponDataManager::List& WeaponDataManager::GetAllWeapons() {
    // A filled list is returned as it stands, so repeated searches do not rebuild it. While the
    // class lists are all empty the result stays empty and the next call tries again.
    if (!m_allWeapons.empty()) return m_allWeapons;
    Append(m_allWeapons, m_allMGWeapons);
    Append(m_allWeapons, m_allCannons);
    Append(m_allWeapons, m_allBombs);
    Append(m_allWeapons, m_allMissileLaunchers);
    Append(m_allWeapons, m_allRocketLaunchers);
    Append(m_allWeapons, m_allMiscWeapons);
    return m_allWeapons;
}

void WeaponDataManager::RefreshWeaponData() {
    // Emptying has to come first, since GetAllWeapons builds only an empty list. Iterators and
    // element references taken from the old list are invalid afterwards.
    m_allWeapons = List();
    GetAllWeapons();
}

std::shared_ptr<WeaponData> WeaponDataManager::GetWeaponForKey(const std::string& key) {
    return FirstWithKey(GetAllWeapons(), key);
}

std::shared_ptr<MGWeaponData> WeaponDataManager::GetMgForKey(const std::string& key) const {
    return FirstWithKey(m_allMGWeapons, key);
}
std::shared_ptr<CannonData> WeaponDataManager::GetCannonForKey(const std::string& key) const {
    return FirstWithKey(m_allCannons, key);
}
std::shared_ptr<MissileLauncherData> WeaponDataManager::GetMissileForKey(const std::string& key) const {
    return FirstWithKey(m_allMissileLaunchers, key);
}
std::shared_ptr<RockeLauncherData> WeaponDataManager::GetRocketForKey(const std::string& key) const {
    return FirstWithKey(m_allRocketLaunchers, key);
}
std::shared_ptr<BombsData> WeaponDataManager::GetBombForKey(const std::string& key) const {
    return FirstWithKey(m_allBombs, key);
}
std::shared_ptr<WeaponData> WeaponDataManager::GetMiscWeaponForKey(const std::string& key) const {
    return FirstWithKey(m_allMiscWeapons, key);
}

std::vector<std::shared_ptr<MGWeaponData>> WeaponDataManager::GetMgsForTier(int tier) const {
    return UpToTier(m_allMGWeapons, tier);
}
std::vector<std::shared_ptr<CannonData>> WeaponDataManager::GetCannonsForTier(int tier) const {
    return UpToTier(m_allCannons, tier);
}
std::vector<std::shared_ptr<MissileLauncherData>> WeaponDataManager::GetMissilesForTier(int tier) const {
    return UpToTier(m_allMissileLaunchers, tier);
}
std::vector<std::shared_ptr<RockeLauncherData>> WeaponDataManager::GetRocketsForTier(int tier) const {
    return UpToTier(m_allRocketLaunchers, tier);
}
std::vector<std::shared_ptr<BombsData>> WeaponDataManager::GetBombsForTier(int tier) const {
    return UpToTier(m_allBombs, tier);
}
WeaponDataManager::List WeaponDataManager::GetAMRsForTier(int tier) const {
    return UpToTier(m_allMiscWeapons, tier);
}

// Also asks CanBeShownInStore, which the per-class tier getters do not, so a weapon they return
// can be absent here.
WeaponDataManager::List WeaponDataManager::GetWeaponsForTier(int tier) {
    List out;
    for (const auto& w : GetAllWeapons())
        if (w && w->m_tierIndex <= tier && w->CanBeShownInStore()) out.push_back(w);
    return out;
}

WeaponDataManager::List WeaponDataManager::GetWeaponsOfType(Group group) {
    List out;
    for (const auto& w : GetAllWeapons())
        if (w && w->m_myType == group) out.push_back(w);
    return out;
}

// The key is read without a null test because GetWeaponsOfType has already dropped null entries.
std::vector<std::string> WeaponDataManager::GetWeaponkeysOfType(Group group) {
    std::vector<std::string> out;
    for (const auto& w : GetWeaponsOfType(group)) out.push_back(w->m_key);
    return out;
}

std::vector<std::string> WeaponDataManager::GetAllWeaponKeys() {
    std::vector<std::string> out;
    for (const auto& w : GetAllWeapons())
        if (w) out.push_back(w->m_key);
    return out;
}

// Being const it cannot build the combined list, so GetAllWeapons or RefreshWeaponData has to run
// before it.
WeaponDataManager::List WeaponDataManager::GetAllWeaponsEligibleForGatcha(const std::string& crateKey) const {
    List out;
    for (const auto& w : m_allWeapons)
        if (w && w->IsEligibleForGatcha(crateKey)) out.push_back(w);
    return out;
}

std::shared_ptr<WeaponData> WeaponDataManager::GetWeaponWithUpgrade(
    const std::string& key, const std::vector<std::string>& upgrades) {
    auto copy = ObjectCopier::Clone(GetWeaponForKey(key));
    if (!copy) return nullptr;
    // The place in the list is the property's enum value, with ReloadTime the last one tried. For
    // "a", "", "b" key a goes to property 0, property 1 is skipped and b goes to property 2.
    // Missing places count as empty, and places past ReloadTime are ignored.
    for (int p = 0; p <= static_cast<int>(eUprgradableProps::ReloadTime); ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (i < upgrades.size() && !upgrades[i].empty())
            copy->ApplyUpgrade(static_cast<eUprgradableProps>(p), upgrades[i]);
    }
    return copy;
}

// A null loadout becomes an empty key list, which gives a copy with no upgrades applied.
std::shared_ptr<WeaponData> WeaponDataManager::GetWeaponWithUpgrade(const std::string& key,
                                                                    const WeaponUpgradeLoadout* upgrades) {
    return GetWeaponWithUpgrade(key, upgrades ? upgrades->AllUpgrades : std::vector<std::string>());
}

// Appends without emptying the class lists, so records already there stay in front. The loop reads
// the combined list and pushes only to other vectors, which keeps its iterators valid.
void WeaponDataManager::DistributeClasses() {
    for (const auto& w : m_allWeapons) {
        if (!w) continue;
        switch (w->m_myType) {
            case Group::Machinegun:
                Into(m_allMGWeapons, w);
                break;
            case Group::Cannon:
                Into(m_allCannons, w);
                break;
            case Group::Rocket:
                Into(m_allRocketLaunchers, w);
                break;
            case Group::Missile:
                Into(m_allMissileLaunchers, w);
                break;
            case Group::Bomb:
                Into(m_allBombs, w);
                break;
            case Group::AMR:
                // This list holds the base type, so the record goes in as it is, without the cast
                // or copy made by Into.
                m_allMiscWeapons.push_back(w);
                break;
            // A record of any other group is logged and joins no class list, so a later
            // RefreshWeaponData would drop it from the combined list.
            default:
                engine::Debug::LogError("no type defined");
        }
    }
}
