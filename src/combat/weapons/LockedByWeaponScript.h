#pragma once
#include "engine/Engine.h"

/// Marks a unit that a weapon with a homing, non-silent shot has locked on.
class LockedByWeaponScript : public engine::Behaviour {
public:
    bool m_LockedByWeapon = false;

    void OnEnable() override { m_LockedByWeapon = false; }
    bool IsLocked() const { return m_LockedByWeapon; }
    void SetLocked(bool locked);
    void DelayUnlocked() { m_LockedByWeapon = false; }
    void ForceLocked() { m_LockedByWeapon = true; }
};
