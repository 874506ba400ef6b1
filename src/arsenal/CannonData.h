/*
 * An MGWeaponData record whose constructor sets the group to Cannon.
 */
#pragma once
#include "arsenal/MGWeaponData.h"

/// A cannon.
class CannonData : public MGWeaponData {
public:
    CannonData() { SetGroup(Group::Cannon); }
};
