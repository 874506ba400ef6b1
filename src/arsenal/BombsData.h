/*
 * A missile launcher record whose constructor sets the group to Bomb.
 */
#pragma once
#include "arsenal/MissileLauncherData.h"

/// A bomb rack.
class BombsData : public MissileLauncherData {
public:
    BombsData() { SetGroup(Group::Bomb); }
};
