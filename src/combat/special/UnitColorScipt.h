#pragma once
#include "combat/units/FlirColorScript.h"

/// A unit's thermal-view colouring, as placed on unit templates.
class UnitColorScipt : public FlirColorScript {};
