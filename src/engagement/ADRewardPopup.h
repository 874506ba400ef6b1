#pragma once
#include "menu/PopUp.h"

/// The map's offer of a rewarded video: watching claims the map rewarder's rules and plays the video for
/// them.
class ADRewardPopup : public PopUp {
public:
    /// Offers the PvP consumable rules instead of the campaign ones (template setting).
    bool m_isPvp = false;

    void OnWatchClick();
    /// Closes the top popup.
    static void CloseCurrentPopup();
};
