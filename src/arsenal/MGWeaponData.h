#pragma once
#include "arsenal/WeaponData.h"

/// A machine gun.
class MGWeaponData : public WeaponData {
public:
    MGWeaponData() { SetGroup(Group::Machinegun); }
};
