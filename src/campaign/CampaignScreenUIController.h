#pragma once
#include "menu/navigation/BaseUIController.h"

/// A campaign screen of the screen tree with nothing of its own: creation and `SetAllUIInfo` are the
/// tree's base steps.
class CampaignScreenUIController : public BaseUIController {
public:
    void SetAllUIInfo() override { BaseUIController::SetAllUIInfo(); }
};
