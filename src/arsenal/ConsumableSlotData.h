#pragma once
#include "arsenal/PaidObjectData.h"

/// A priced consumable slot.
class ConsumableSlotData : public PaidObjectData {
public:
    void ValidateData() override { PaidObjectData::ValidateData(); }
};
