/*
 * Answers store questions about a weapon and applies upgrades to it. A pricing entry, when
 * present, takes precedence over the catalogue's own tier and visibility. GetWeaponUpgrades maps a
 * property to its ladder, and the lookups, threat sums and ApplyUpgrade build on it. ApplyUpgrade
 * changes the weapon itself, both the stat and m_threatRating, so its results depend on what was
 * applied before.
 */
#include "arsenal/WeaponData.h"

#include "store/pricing/PricingPlugin.h"

int WeaponData::UnlockAtTier() const {
    auto item = PricingEntry();
    if (!item) return m_unlockAtTier;
    // Two fallbacks lead to the catalogue tier: no pricing entry at all, or an entry whose first
    // extra field gives no number.
    return ExtraField(item->Extra_1(), 0).value_or(m_unlockAtTier);
}

bool WeaponData::CanBeShownInStore() const {
    auto item = PricingEntry();
    return item ? item->IsOnSale() : m_canShowInStore;
}

// Adding a property means extending this switch together with those in
// GetPropertyEffectedByUpgrade and ApplyUpgrade, and the range check in GetAllThreatRating.
std::shared_ptr<WeaponUpgrades> WeaponData::GetWeaponUpgrades(eUprgradableProps prop) const {
    using P = eUprgradableProps;
    switch (prop) {
        case P::Damage:
            return m_damageUpgrades;
        case P::Critical:
            return m_criticalUpgrades;
        case P::AreaOfEffect:
            return m_areaOfEffectUpgrades;
        case P::Overheat:
            return m_overheatUpgrades;
        case P::Accuracy:
            return m_accuracyUpgrades;
        case P::ClipSize:
            return m_clipSizeUpgrades;
        case P::ReloadTime:
            return m_reloadTimeUpgrades;
        default:
            return nullptr;
    }
}

std::shared_ptr<UpgradeContainer> WeaponData::GetUpgrade(eUprgradableProps prop,
                                                         const std::string& key) const {
    auto ladder = GetWeaponUpgrades(prop);
    return ladder ? ladder->GetUpgradeForKey(key) : nullptr;
}

int WeaponData::GetWeaponUpgradeIndex(eUprgradableProps prop, const std::string& key) const {
    auto level = GetUpgrade(prop, key);
    // This is the level's own number, not its place in the ladder, so it must not be passed to
    // GetWeaponUpgrade as a position.
    return level ? level->m_index : 0;
}

std::shared_ptr<UpgradeContainer> WeaponData::GetWeaponUpgrade(eUprgradableProps prop, int position) const {
    auto ladder = GetWeaponUpgrades(prop);
    if (!ladder || position < 0 || position >= static_cast<int>(ladder->m_upgradeData.size())) return nullptr;
    return ladder->m_upgradeData[static_cast<std::size_t>(position)];
}

std::string WeaponData::GetMaxWeaponUpgradeKey(eUprgradableProps prop) const {
    auto ladder = GetWeaponUpgrades(prop);
    // The last entry counts as the maximum, so the ladder must be stored in ascending order; a
    // null last entry gives an empty key.
    if (!ladder || ladder->m_upgradeData.empty() || !ladder->m_upgradeData.back()) return {};
    return ladder->m_upgradeData.back()->m_key;
}

float WeaponData::GetPropertyEffectedByUpgrade(eUprgradableProps prop) const {
    using P = eUprgradableProps;
    switch (prop) {
        case P::Damage:
            return m_projDamage;
        case P::Critical:
            return m_critcalChance;
        case P::AreaOfEffect:
            return m_aoe;
        // Overheat acts on the cool-down time, matching ApplyCooldownUpgrade; m_overheatTime is
        // not touched by upgrades.
        case P::Overheat:
            return m_coolDownTime;
        case P::Accuracy:
            return m_maxAccuracy;
        case P::ClipSize:
            return static_cast<float>(m_clipSize);
        case P::ReloadTime:
            return m_reloadTime;
        default:
            return -999.0f;
    }
}

// The reported property is the one stored in the ladder itself, not the member it hangs on, and a
// ladder without a type is left out.
std::vector<eUprgradableProps> WeaponData::GetAllPropertyTypesForWeapon() const {
    std::vector<eUprgradableProps> out;
    for (const auto& ladder : {m_damageUpgrades, m_accuracyUpgrades, m_criticalUpgrades, m_clipSizeUpgrades,
                               m_areaOfEffectUpgrades, m_overheatUpgrades, m_reloadTimeUpgrades})
        if (ladder && !ladder->m_upgradeData.empty() && ladder->m_myType) out.push_back(*ladder->m_myType);
    return out;
}

int WeaponData::GetAllThreatRating(eUprgradableProps prop) const {
    const int p = static_cast<int>(prop);
    // The range is checked before the ladder lookup to keep an invalid property (-1) distinct from
    // a missing ladder (0).
    if (p < 0 || p > 6) return -1;
    auto ladder = GetWeaponUpgrades(prop);
    if (!ladder) return 0;
    int sum = 0;
    for (const auto& level : ladder->m_upgradeData)
        if (level) sum += level->m_threatRatingUpgrade;
    return sum;
}

// Meant for a weapon without applied upgrades: base 100 with ladders adding 15 and 20 gives 135.
// After ApplyUpgrade the base already contains some increments, which would be counted again.
int WeaponData::GetTotalThreatRatingForWeapon() const {
    int total = m_threatRating;
    for (auto prop : GetAllPropertyTypesForWeapon()) total += GetAllThreatRating(prop);
    return total;
}

// An unknown key or missing ladder leaves the weapon unchanged. With increments 5, 10 and 20 on
// levels 1 to 3, choosing level 2 sets the stat to level 2's value alone but adds 15 to the threat
// rating. A second call for the same property would add its increments again.
void WeaponData::ApplyUpgrade(eUprgradableProps prop, const std::string& key) {
    using P = eUprgradableProps;
    auto ladder = GetWeaponUpgrades(prop);
    if (!ladder) return;
    auto level = ladder->GetUpgradeForKey(key);
    if (!level) return;
    switch (prop) {
        case P::Damage:
            ApplyDamageUpgrade(level.get());
            break;
        case P::Critical:
            ApplyCriticalUpgrade(level.get());
            break;
        case P::AreaOfEffect:
            ApplyAOEUpgrade(level.get());
            break;
        case P::Overheat:
            ApplyCooldownUpgrade(level.get());
            break;
        case P::Accuracy:
            ApplyAccuracyUpgrade(level.get());
            break;
        case P::ClipSize:
            ApplyCapacityUpgrade(level.get());
            break;
        case P::ReloadTime:
            ApplyReloadUpgrade(level.get());
            break;
        default:
            return;
    }
    // Every level at or below the chosen one counts, compared by level number rather than position.
    for (const auto& m : ladder->m_upgradeData)
        if (m && m->m_index <= level->m_index) m_threatRating += m->m_threatRatingUpgrade;
}

void WeaponData::ApplyDamageUpgrade(const UpgradeContainer* level) {
    if (!level) return;
    // The area damage keeps its distance above the hit damage; a machine gun keeps its area damage.
    if (m_myType != Group::Machinegun) m_areaDamage = level->m_upgradeValue + (m_areaDamage - m_projDamage);
    // Written last because the area damage is worked out from the old hit damage: hit 50 and area
    // 80 with a level value of 70 give area 100, then hit 70.
    m_projDamage = level->m_upgradeValue;
}

void WeaponData::ApplyAccuracyUpgrade(const UpgradeContainer* level) {
    if (level) m_maxAccuracy = level->m_upgradeValue;
}

void WeaponData::ApplyCriticalUpgrade(const UpgradeContainer* level) {
    if (level) m_critcalChance = level->m_upgradeValue;
}

void WeaponData::ApplyCapacityUpgrade(const UpgradeContainer* level) {
    // The fraction is dropped, so a value of 12.9 gives a clip of 12.
    if (level) m_clipSize = static_cast<int>(level->m_upgradeValue);
}

void WeaponData::ApplyReloadUpgrade(const UpgradeContainer* level) {
    if (level) m_reloadTime = level->m_upgradeValue;
}

void WeaponData::ApplyAOEUpgrade(const UpgradeContainer* level) {
    if (level) m_aoe = level->m_upgradeValue;
}

void WeaponData::ApplyCooldownUpgrade(const UpgradeContainer* level) {
    if (level) m_coolDownTime = level->m_upgradeValue;
}
