#pragma once
#include "core/foundations/PopUp.h"

class Rewarder;

/// The map's offer of a rewarded video: watching claims the map rewarder's rules and plays the video for
/// them; declining claims them too, so the rules count the offer as used.
class ADRewardPopup : public PopUp {
public:
    /// Offers the PvP consumable rules instead of the campaign ones (template setting).
    bool m_isPvp = false;

    /// The watch button: claims the rules with the button's flag, then plays the map's video.
    void OnWatchVideo(bool flag);
    /// The later button: claims the rules with the button's flag; no video.
    void OnLater(bool flag);
    /// The watch button of templates that carry no flag.
    void OnWatchClick() { OnWatchVideo(true); }
    /// Closes the top popup.
    static void CloseCurrentPopup();

private:
    Rewarder* OfferedRewarder() const;
};
