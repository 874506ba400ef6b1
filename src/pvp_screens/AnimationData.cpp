/*
 * Plays a doubly linked chain of ship and turret elements, each link starting its neighbour when
 * its own tween reports the end. Three walks share the links: forward, backward and the upgrade
 * highlight. End callbacks are read from the link where a walk runs out, so they belong on the
 * last link, or on the first for backward play. Neighbours are raw pointers, so the chain's owner
 * must keep the links alive.
 */
#include "pvp_screens/AnimationData.h"

#include "pvp_screens/ShipUIElement.h"
#include "pvp_screens/TurretUIElement.h"

// The base copy is made before the body runs, so m_Count is already this link's count.
AnimationData::AnimationData(const BasePvPShipUpgradeData& data, ShipUIElement* shipElement)
    : BasePvPShipUpgradeData(data), ship(shipElement) {
    if (ship) ship->SetText(m_Count);
}

AnimationData::AnimationData(const BasePvPShipUpgradeData& data, TurretUIElement* turretElement,
                             engine::Sprite* picture)
    : BasePvPShipUpgradeData(data), turret(turretElement) {
    if (turret) turret->SetTurretInfo(picture, m_Count);
}

// Works only on a link owned by a shared_ptr; otherwise the weak pointer is empty and the callback
// does nothing.
std::function<void()> AnimationData::Later(void (AnimationData::*fn)()) {
    std::weak_ptr<AnimationData> weak = weak_from_this();
    return [weak, fn] {
        if (auto self = weak.lock()) ((*self).*fn)();
    };
}

void AnimationData::DoPlay() {
    currentrunning = true;
    if (ship)
        ship->DoPlay(Later(&AnimationData::PlayNext));
    else if (turret)
        turret->DoPlay(Later(&AnimationData::PlayNext));
}

void AnimationData::PlayNext() {
    currentrunning = false;
    if (nextData) {
        nextData->DoPlay();
    } else if (forwardPlayendevent && upgradeChangePlayendevent) {
        upgradeChangePlayendevent();
    }
}

void AnimationData::DoPlayBackWard() {
    if (ship)
        ship->DOPlayBackwards(Later(&AnimationData::PlayPrevious));
    else if (turret)
        turret->DOPlayBackwards(Later(&AnimationData::PlayPrevious));
}

void AnimationData::PlayPrevious() {
    if (previousData) {
        previousData->DoPlayBackWard();
    } else if (backwardPlayendevent) {
        backwardPlayendevent();
    }
}

// A changed ship holds the walk until its callback; an unchanged ship or a turret passes it on at
// once. With changed ship A, turret B and unchanged ship C, only A delays the final callback.
void AnimationData::AnimationByEvent() {
    if (ship) {
        if (ship->isChangeByUpgrade) {
            std::weak_ptr<AnimationData> weak = weak_from_this();
            ship->AnimationByEvent([weak](bool value) {
                if (auto self = weak.lock()) self->PlayNextAnimationByEvent(value);
            });
        } else {
            PlayNextAnimationByEvent(true);
        }
    } else if (turret) {
        // The pop runs on while the walk goes on.
        turret->AnimationByEvent();
        PlayNextAnimationByEvent(true);
    }
}

void AnimationData::PlayNextAnimationByEvent(bool /*value*/) {
    if (nextData) {
        nextData->AnimationByEvent();
    } else if (upgradeChangeeventtrigger) {
        upgradeChangeeventtrigger(true);
    }
}

void AnimationData::SetAnimationForwardEndCallBack(std::function<void(bool)> callback,
                                                   std::function<void()> eventcallback) {
    // Copied here because the same callback is moved into upgradeChangeeventtrigger below; moving
    // it here would leave that one without its target.
    forwardPlayendevent = callback;
    upgradeChangePlayendevent = std::move(eventcallback);
    upgradeChangeeventtrigger = std::move(callback);
}

void AnimationData::SetAnimationBackwardEndCallBack(std::function<void()> callback) {
    backwardPlayendevent = std::move(callback);
}

// Shares its slot with SetAnimationForwardEndCallBack, so the later call wins.
void AnimationData::SetAnimationByEventCallback(std::function<void(bool)> callback) {
    upgradeChangeeventtrigger = std::move(callback);
}
