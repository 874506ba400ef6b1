#pragma once
#include "core/foundations/PopUp.h"

/// Announces that grind and try-before-buy missions are unlocked (opened at level 4).
class GrindAndTBBUnlockedPopup : public PopUp {
public:
    /// Closes the top popup.
    void OkayBtnClicked();
};
