#pragma once
#include "menu/navigation/BaseUIController.h"

/// An empty screen type: no behaviour beyond the screen tree's.
class MapSelectionController : public BaseUIController {};
