// Upgrade levels of owned weapons: installed level, gate level, maxed test and property icons.
#include "arsenal/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "menu/UIManager.h"

int UIManager::GetUpgradeLevel(const WeaponData* weapon, const WeaponLoadout* owned, eUprgradableProps prop) {
    if (!weapon || !owned || !owned->WeaponUpgrades) return -1;
    const std::string key = owned->WeaponUpgrades->Get(prop);
    if (key.empty()) return -1;
    const auto level = weapon->GetUpgrade(prop, key);
    return level ? level->Index() : -1;
}

int UIManager::GetWeaponLockedAtLevel(const WeaponData* weapon, const WeaponLoadout* owned) {
    if (!weapon || !owned) return 0;
    const auto props = weapon->GetAllPropertyTypesForWeapon();
    if (props.empty()) return 0;
    int highest = -1;
    bool allEqual = true;
    const int first = GetUpgradeLevel(weapon, owned, props.front());
    for (auto prop : props) {
        const int level = GetUpgradeLevel(weapon, owned, prop);
        allEqual = allEqual && level == first;
        highest = std::max(highest, level);
    }
    if (!allEqual) return highest;
    const auto ladder = weapon->GetWeaponUpgrades(props.front());
    const int length = ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
    return length == first + 1 ? first : first + 1;
}

bool UIManager::CheckForMaxedUpgrade(const WeaponLoadout* owned) {
    auto* gm = GlobalManager::Get();
    if (!owned || !owned->WeaponUpgrades || !gm || !gm->m_dataWarehouse) return false;
    const auto weapon = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(owned->WeaponKey);
    if (!weapon) return false;
    for (auto prop : weapon->GetAllPropertyTypesForWeapon())
        if (owned->WeaponUpgrades->Get(prop) != weapon->GetMaxWeaponUpgradeKey(prop)) return false;
    return true;
}

engine::Sprite* UIManager::GetUpgradePopertyIcon(eUprgradableProps prop) const {
    for (const auto& pair : m_upgradeIcons)
        if (pair.m_upgradeProperty == prop) return pair.m_upgradePropertyIcon.get();
    return nullptr;
}
