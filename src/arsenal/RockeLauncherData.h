/*
 * Sets the group to Rocket, which a derived constructor can still replace.
 */
#pragma once
#include "arsenal/WeaponData.h"

/// A rocket launcher.
class RockeLauncherData : public WeaponData {
public:
    RockeLauncherData() { SetGroup(Group::Rocket); }
};
