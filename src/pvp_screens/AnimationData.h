#pragma once
#include <functional>
#include <memory>

#include "pvp/BaseUpgradeLevels.h"

class ShipUIElement;
class TurretUIElement;
namespace engine {
class Sprite;
}

/// One link of a ship animation's chain: a ship or a turret element with the entry it shows. Forward the
/// links play one after another, backward from the last to the first, and the upgrade walk highlights the
/// elements whose count rose. Links are shared; the tween callbacks hold them weakly, so a chain rebuilt
/// while it plays leaves no callback behind that reaches a freed link.
class AnimationData : public BasePvPShipUpgradeData, public std::enable_shared_from_this<AnimationData> {
public:
    AnimationData(const BasePvPShipUpgradeData& data, ShipUIElement* ship);
    AnimationData(const BasePvPShipUpgradeData& data, TurretUIElement* turret, engine::Sprite* picture);

    ShipUIElement* ship = nullptr;
    TurretUIElement* turret = nullptr;
    AnimationData* nextData = nullptr;
    AnimationData* previousData = nullptr;
    std::function<void(bool)> forwardPlayendevent;
    std::function<void()> backwardPlayendevent;
    /// True while its forward animation runs.
    bool currentrunning = false;
    std::function<void()> upgradeChangePlayendevent;
    std::function<void(bool)> upgradeChangeeventtrigger;

    void DoPlay();
    void PlayNext();
    void DoPlayBackWard();
    void PlayPrevious();
    void AnimationByEvent();
    void PlayNextAnimationByEvent(bool value);

    void SetAnimationForwardEndCallBack(std::function<void(bool)> callback,
                                        std::function<void()> eventcallback);
    void SetAnimationBackwardEndCallBack(std::function<void()> callback);
    void SetAnimationByEventCallback(std::function<void(bool)> callback);

private:
    /// Runs `fn` on this link if it still exists when called.
    std::function<void()> Later(void (AnimationData::*fn)());
};
