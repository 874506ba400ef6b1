#pragma once
#include "arsenal/PaidObjectData.h"

/// A priced modification slot.
class ModSlotData : public PaidObjectData {};
