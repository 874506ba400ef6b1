#pragma once
#include <functional>
#include <string>

/// What the player base needs of the menu services until the menu shell offers them: the premium price of
/// skipping a countdown and the completion of a base upgrade countdown, and the one-button popup.
class BaseMenuServices {
public:
    virtual ~BaseMenuServices() = default;

    /// The whole part of X * seconds + Y, at least 1: (0.005, 1) up to 3600 s, (0.002, 13) above.
    virtual int GetSkipTimerCost(float seconds) const;
    /// Opens the one-button popup "OkPopup" sliding in from the right and fills it.
    virtual void ShowOkPopup(const std::string& title, const std::string& body,
                             std::function<void()> okAction, const std::string& okLabel,
                             const std::string& subtitle);
    /// Closes the top popup.
    virtual void DeactivatePopup();

    /// The end of a base upgrade countdown (the timers' current record): applied through the base screen's
    /// tier state when there is one, else written straight to the profile.
    static void PVPUpgradeComplete();
    /// The same for a given key ("Base|tier,part,level,rowKey,seconds", with or without the prefix).
    static void PVPUpgradeComplete(const std::string& timerKey);
};
