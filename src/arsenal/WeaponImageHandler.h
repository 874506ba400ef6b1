#pragma once
#include <string>
#include <vector>

#include "arsenal/WeaponProperties.h"
#include "core/shared/eUprgradableProps.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"

/// The loadout's side view of the weapon in view, drawn from a table of picture layouts, with a marker per
/// upgradable property (owned weapons only) and a "selected" marker on the property chosen.
class WeaponImageHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> m_PropertyIndicatorsRef;
    engine::Ref<engine::Transform> m_SelectedProperty;
    engine::Ref<engine::Image> m_WeaponImage;
    std::vector<WeaponProperties> m_WeaponProperties;
    WeaponProperties m_SelectedWeaponProperty;

    void Awake() override;
    void OnDestroy() override;

    /// Shows the first layout whose picture path contains `weaponName`; nothing changes when none does.
    void SetWeapon(const std::string& weaponName, bool isBought);
    void SelectProperty(eUprgradableProps property);
    void SetWeaponAttributes() {}
};
