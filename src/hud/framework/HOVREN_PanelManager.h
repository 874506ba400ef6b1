#pragma once
#include "hud/framework/F_PanelManager.h"

/// The panel manager of the levels; it adds nothing that acts.
class HOVREN_PanelManager : public F_PanelManager {
public:
    void ReenableScrollableArea() {}
};
