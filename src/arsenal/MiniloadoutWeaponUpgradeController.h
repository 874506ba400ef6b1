#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

class MiniloadoutWeaponUpgrade;
class UIManager;
class WeaponData;
class WeaponLoadout;

/// The loadout's upgrade panel: a row per upgradable property of the owned weapon in view, a button per
/// level, and a divider after the last level open to every property.
class MiniloadoutWeaponUpgradeController : public engine::Behaviour {
public:
    bool m_allUpgradesAreMaxed = false;
    std::vector<engine::Ref<engine::GameObject>> m_allUpgrades;
    engine::Ref<UIManager> m_uiManagerRef;
    engine::Ref<engine::GameObject> m_weaponUpgradeParentContainer;
    engine::Ref<engine::GameObject> m_weaponUpgradeTemplate;
    std::shared_ptr<WeaponLoadout> m_weaponLoadout;
    engine::Ref<engine::Transform> m_DividerRef;

    const std::shared_ptr<WeaponLoadout>& WeaponLoadOutForUpgrades() const { return m_weaponLoadout; }
    /// Sets the owned record and rebuilds the panel.
    void SetWeaponLoadOutForUpgrades(std::shared_ptr<WeaponLoadout> owned);

    void Start() override;
    void OnDestroy() override;

    void OnWeaponLoadOutSet();
    /// Places the divider after the last level open to every property.
    void UnlockedNextUpgradeLevel();
    /// The catalogue record of the weapon in view, and its gate level.
    std::shared_ptr<WeaponData> Weapon() const;
    int GateLevel() const;

private:
    engine::Routine PlaceDividerAfterFrame();
    engine::Routine MoveDivider(engine::Vector3 target);
    bool m_subscribed = false;
    engine::Coroutine m_moving;
};
