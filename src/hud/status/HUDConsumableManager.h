#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}
class HUDConsumableContainer;

/// The equipped consumables on the HUD, in two grids per aircraft class: strikes as buttons with a count
/// and a reload gauge, damage boosts as badges that pulse while a weapon of their kind is selected.
class HUDConsumableManager : public engine::Behaviour {
public:
    using Consumable = TypeInfoScript::ConsumableType;
    static constexpr int kMaxPerClass = 3;

    engine::Ref<engine::GameObject> m_LaGrid;
    engine::Ref<engine::GameObject> m_HaGrid;
    engine::Ref<engine::GameObject> m_PassiveLaGrid;
    engine::Ref<engine::GameObject> m_PassiveHaGrid;
    /// The placeholder strike shown when the current class has no strike button.
    engine::Ref<engine::GameObject> m_GenericConsumable;
    engine::Ref<engine::Image> m_GenericConsumableIconImage;
    engine::Ref<engine::GameObject> m_PerkText;
    engine::Ref<HUDConsumableContainer> m_Passiveconsumable;
    engine::Ref<HUDConsumableContainer> m_Activeconsumable;
    int m_ConsumableUsed = 0;
    std::vector<engine::Ref<HUDConsumableContainer>> Ha_lstConsmableCont;
    std::vector<engine::Ref<HUDConsumableContainer>> La_lstConsmableCont;
    std::map<Consumable, float> SpeciaWeaponTimers;
    Consumable m_passiveCon = Consumable::NONE;

    void Awake() override;
    void OnDestroy() override;

    void SetHudConsumables();
    void ActivateHudConsumable(eVehicleType type);
    void SetGenricConsumable(eVehicleType type);
    int GetConsumableCount(Consumable type) const;
    void ClickedConsumable(Consumable type);
    void UpdateDataWhenclicked(Consumable type);
    void SpecialWeaponReloadingTimers(Consumable type, float seconds);
    void ReloadedSpecailWeapon(Consumable type);
    void WeaponSelected(const std::string& weaponGroup);
    void PlayPassiveConsumableAnim();
    void RewindScaleAnimation(engine::GameObject* target);
    static eVehicleType GetVehicleType(Consumable type);
    static engine::Color SetAlphaColor(engine::Color color, float alpha);

private:
    std::vector<engine::Ref<HUDConsumableContainer>>& ListOf(Consumable type);
    HUDConsumableContainer* ContainerOf(Consumable type);
    static void RewindAndScaleUp(engine::GameObject* container);
};
