#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/PaidObjectData.h"
#include "arsenal/WeaponUpgrades.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/shared/eUprgradableProps.h"

/// A catalogue weapon: combat values, base threat rating and one upgrade ladder per upgradable property.
/// Catalogue records are shared and read-only; a weapon used for one player is a deep copy.
class WeaponData : public PaidObjectData {
public:
    using Group = TypeInfoScript::WeaponGroup;

    Group m_myType = Group::None;
    std::string m_templateName;
    std::string m_weaponDesc;
    std::string m_3dModelName;
    float m_reloadTime = 0.0f;
    float m_critcalChance = 0.0f;
    float m_overheatTime = 0.0f;
    float m_coolDownTime = 0.0f;
    float m_maxAccuracy = 0.0f;
    float m_aoe = 0.0f;
    std::string m_projectileTemplateName;
    int m_clipSize = 0;
    int m_threatRating = 0;
    float m_areaDamage = 0.0f;
    float m_projDamage = 0.0f;
    int m_ammoCapacity = 0;
    bool m_canShowInStore = true;
    int m_tierIndex = 0;
    int m_unlockAtTier = 0;
    float m_fov = 0.0f;
    float m_criticalDamage = 0.0f;
    int m_weaponType = 0;
    std::shared_ptr<WeaponUpgrades> m_damageUpgrades = Ladder(eUprgradableProps::Damage);
    std::shared_ptr<WeaponUpgrades> m_criticalUpgrades = Ladder(eUprgradableProps::Critical);
    std::shared_ptr<WeaponUpgrades> m_reloadTimeUpgrades = Ladder(eUprgradableProps::ReloadTime);
    std::shared_ptr<WeaponUpgrades> m_overheatUpgrades = Ladder(eUprgradableProps::Overheat);
    std::shared_ptr<WeaponUpgrades> m_clipSizeUpgrades = Ladder(eUprgradableProps::ClipSize);
    std::shared_ptr<WeaponUpgrades> m_accuracyUpgrades = Ladder(eUprgradableProps::Accuracy);
    std::shared_ptr<WeaponUpgrades> m_areaOfEffectUpgrades = Ladder(eUprgradableProps::AreaOfEffect);

    Group MyType() const { return m_myType; }
    const std::string& TemplateName() const { return m_templateName; }
    const std::string& WeaponDesc() const { return m_weaponDesc; }
    const std::string& ModelName() const { return m_3dModelName; }
    float ReloadTime() const { return m_reloadTime; }
    float CriticalChance() const { return m_critcalChance; }
    float OverHeatTime() const { return m_overheatTime; }
    float CoolDownTime() const { return m_coolDownTime; }
    float MaxAccuracy() const { return m_maxAccuracy; }
    float AOE() const { return m_aoe; }
    const std::string& ProjectileName() const { return m_projectileTemplateName; }
    int ClipSize() const { return m_clipSize; }
    int ThreatRating() const { return m_threatRating; }
    float AreaDamage() const { return m_areaDamage; }
    float Damage() const { return m_projDamage; }
    int AmmoCapacity() const { return m_ammoCapacity; }
    int TierIndex() const { return m_tierIndex; }
    float FOV() const { return m_fov; }
    float CriticalDamage() const { return m_criticalDamage; }
    int WeaponType() const { return m_weaponType; }

    /// The first field of the pricing item's `Extra_1` when it reads as a number, else the catalogue tier.
    int UnlockAtTier() const;
    /// The pricing item's on-sale flag when one exists, else the catalogue flag.
    bool CanBeShownInStore() const;

    /// The property's ladder; nothing for None or any other value.
    std::shared_ptr<WeaponUpgrades> GetWeaponUpgrades(eUprgradableProps prop) const;
    std::shared_ptr<UpgradeContainer> GetUpgrade(eUprgradableProps prop, const std::string& key) const;
    /// The level's `Index`; 0 for a key not in the ladder.
    int GetWeaponUpgradeIndex(eUprgradableProps prop, const std::string& key) const;
    /// The level at that 0-based position; nothing outside the ladder.
    std::shared_ptr<UpgradeContainer> GetWeaponUpgrade(eUprgradableProps prop, int position) const;
    /// The key of the ladder's last level; empty for a ladder without levels.
    std::string GetMaxWeaponUpgradeKey(eUprgradableProps prop) const;
    /// The current value of the stat the property moves; -999 for any other value.
    float GetPropertyEffectedByUpgrade(eUprgradableProps prop) const;
    /// The properties whose ladder has levels: damage, accuracy, critical, clip size, area of effect,
    /// overheat, reload time.
    std::vector<eUprgradableProps> GetAllPropertyTypesForWeapon() const;
    /// The threat increments of every level of the ladder; 0 for an unset ladder, -1 for another value.
    int GetAllThreatRating(eUprgradableProps prop) const;
    /// The rating of the weapon fully upgraded.
    int GetTotalThreatRatingForWeapon() const;
    /// Sets the property's stat to the level's value and adds the increments of every level up to it.
    /// Only ever applied to a fresh copy.
    void ApplyUpgrade(eUprgradableProps prop, const std::string& key);

    void ApplyDamageUpgrade(const UpgradeContainer* level);
    void ApplyAccuracyUpgrade(const UpgradeContainer* level);
    void ApplyCriticalUpgrade(const UpgradeContainer* level);
    void ApplyCapacityUpgrade(const UpgradeContainer* level);
    void ApplyReloadUpgrade(const UpgradeContainer* level);
    void ApplyAOEUpgrade(const UpgradeContainer* level);
    void ApplyCooldownUpgrade(const UpgradeContainer* level);

    static auto JsonFields() {
        using W = WeaponData;
        return std::tuple_cat(
            PaidObjectData::JsonFields(),
            std::make_tuple(
                JsonField("m_myType", &W::m_myType), JsonField("m_templateName", &W::m_templateName),
                JsonField("m_weaponDesc", &W::m_weaponDesc), JsonField("m_3dModelName", &W::m_3dModelName),
                JsonField("m_reloadTime", &W::m_reloadTime),
                JsonField("m_critcalChance", &W::m_critcalChance),
                JsonField("m_overheatTime", &W::m_overheatTime),
                JsonField("m_coolDownTime", &W::m_coolDownTime),
                JsonField("m_maxAccuracy", &W::m_maxAccuracy), JsonField("m_aoe", &W::m_aoe),
                JsonField("m_projectileTemplateName", &W::m_projectileTemplateName),
                JsonField("m_clipSize", &W::m_clipSize), JsonField("m_threatRating", &W::m_threatRating),
                JsonField("m_areaDamage", &W::m_areaDamage), JsonField("m_projDamage", &W::m_projDamage),
                JsonField("m_ammoCapacity", &W::m_ammoCapacity),
                JsonField("m_canShowInStore", &W::m_canShowInStore),
                JsonField("m_tierIndex", &W::m_tierIndex), JsonField("m_unlockAtTier", &W::m_unlockAtTier),
                JsonField("m_fov", &W::m_fov), JsonField("m_criticalDamage", &W::m_criticalDamage),
                JsonField("m_weaponType", &W::m_weaponType),
                JsonField("m_damageUpgrades", &W::m_damageUpgrades),
                JsonField("m_criticalUpgrades", &W::m_criticalUpgrades),
                JsonField("m_reloadTimeUpgrades", &W::m_reloadTimeUpgrades),
                JsonField("m_overheatUpgrades", &W::m_overheatUpgrades),
                JsonField("m_clipSizeUpgrades", &W::m_clipSizeUpgrades),
                JsonField("m_accuracyUpgrades", &W::m_accuracyUpgrades),
                JsonField("m_areaOfEffectUpgrades", &W::m_areaOfEffectUpgrades)));
    }

protected:
    /// The class constructors write their group into both group fields.
    void SetGroup(Group g) {
        m_myType = g;
        m_weaponType = static_cast<int>(g);
    }

private:
    static std::shared_ptr<WeaponUpgrades> Ladder(eUprgradableProps prop) {
        return std::make_shared<WeaponUpgrades>(prop);
    }
};
