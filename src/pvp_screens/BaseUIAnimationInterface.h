#pragma once
#include <functional>

#include "pvp_screens/BaseUIAnimationState.h"

class BasePvPUpgradeData;
class PlayerPVPUpgradeData;
namespace engine {
class Behaviour;
}

/// The animation of one base part on the base screen: played in when the part is selected, out when another
/// one is, and on an upgrade completed while it is shown. Every end callback is called with true.
class BaseUIAnimationInterface {
public:
    virtual ~BaseUIAnimationInterface() = default;
    virtual void Init(const BasePvPUpgradeData* data) = 0;
    virtual void EntryAnimation(PlayerPVPUpgradeData* data, std::function<void(bool)> buttonsinteraction) = 0;
    virtual void ExitAnimation(const BasePvPUpgradeData* data, std::function<void()> callback) = 0;
    virtual void EventAnimation(PlayerPVPUpgradeData* data, engine::Behaviour* behaviour,
                                std::function<void(bool)> callback) = 0;
    virtual BaseUIAnimationState GetState() const = 0;
    virtual void SetState(BaseUIAnimationState state) = 0;
};
