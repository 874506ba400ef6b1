#pragma once
#include <functional>
#include <string>

/// What the player base's panels use of the menu services: the premium price of skipping a countdown and
/// the one-button popup. Tests put recording stand-ins in its place.
class BaseMenuServices {
public:
    virtual ~BaseMenuServices() = default;

    /// The scene's menu services' price when there are any, else the same price with their built-in
    /// factors.
    virtual int GetSkipTimerCost(float seconds) const;
    /// Opens the one-button popup "OkPopup" sliding in from the right and fills it.
    virtual void ShowOkPopup(const std::string& title, const std::string& body,
                             std::function<void()> okAction, const std::string& okLabel,
                             const std::string& subtitle);
    /// Closes the top popup.
    virtual void DeactivatePopup();
};
