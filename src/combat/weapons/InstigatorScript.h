#pragma once
#include "core/shared/IHasInstigator.h"
#include "engine/Engine.h"

/// Who caused a shot or an effect: the causing unit and the firing weapon.
class InstigatorScript : public engine::Behaviour, public IHasInstigator {
public:
    engine::Ref<engine::GameObject> m_InstigatorRef;
    engine::Ref<engine::GameObject> m_WeaponRef;
    engine::Ref<engine::Transform> m_InstigatorRefTransform;

    engine::GameObject* GetInstigator() const override { return m_InstigatorRef.get(); }
    engine::GameObject* GetWeapon() const { return m_WeaponRef.get(); }

    /// Walks from `source` back to the unit at the origin of the chain: the last weapon met on the way
    /// becomes the weapon, the first object without an instigator of its own becomes the instigator.
    void SetInstigator(engine::GameObject* source);
};
