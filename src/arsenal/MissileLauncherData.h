/*
 * Passes through the rocket launcher constructor first, then changes the group to Missile.
 */
#pragma once
#include "arsenal/RockeLauncherData.h"

/// A missile launcher.
class MissileLauncherData : public RockeLauncherData {
public:
    MissileLauncherData() { SetGroup(Group::Missile); }
};
