#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/JsonRecord.h"
#include "core/shared/eUprgradableProps.h"

/// One upgrade key per upgradable property, Damage to ReloadTime.
class WeaponUpgradeLoadout {
public:
    static constexpr int kSlots = 7;

    std::vector<std::string> AllUpgrades = std::vector<std::string>(kSlots);

    /// The key of the property; empty for None or an unknown property.
    std::string Get(eUprgradableProps prop) const;
    void Set(eUprgradableProps prop, const std::string& key);
    /// K followed by each property's name.
    void SaveData(const std::string& key) const;
    void LoadData(const std::string& key);

    static const char* PropName(int index);
    /// A text from outside keeps exactly seven slots.
    void OnAfterJsonRead() { AllUpgrades.resize(kSlots); }

    static auto JsonFields() {
        return std::make_tuple(JsonField("AllUpgrades", &WeaponUpgradeLoadout::AllUpgrades));
    }
};
