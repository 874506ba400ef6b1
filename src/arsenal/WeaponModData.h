#pragma once
#include "arsenal/ModBaseClass.h"

/// A modification applied to one weapon.
class WeaponModData : public ModBaseClass {};
