#pragma once
#include "core/foundations/PopUp.h"
#include "engine/ui/Text.h"

/// Warns that stocked energy beyond the maximum was lost.
class EnergyLimitAlertPopup : public PopUp {
public:
    static constexpr const char* kTemplate = "EnergyLimitAlertPopup";

    engine::Ref<engine::Text> energytext;

    /// Opens the warning for `lostEnergy`.
    static EnergyLimitAlertPopup* Open(int lostEnergy);
    void SetInfo(int lostEnergy);
    void ClosePopUp();
};
