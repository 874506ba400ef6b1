/*
 * Passes a slot's calls on to its turret component. A slot whose reference is empty ignores them,
 * and the callback given to either animation is then dropped without running.
 */
#include "pvp_screens/TurretUIElement.h"

void TurretUIElement::DoPlay(std::function<void()> next) {
    if (auto* t = turretcomponenet.get()) t->DOPlayForwardAnimation(std::move(next));
}

void TurretUIElement::DOPlayBackwards(std::function<void()> previous) {
    if (auto* t = turretcomponenet.get()) t->DoPlayBackwardAnimation(std::move(previous));
}

void TurretUIElement::SetTurretInfo(engine::Sprite* picture, int count) {
    if (auto* t = turretcomponenet.get()) t->SetTurretInfo(picture, count);
}

void TurretUIElement::AnimationByEvent() {
    if (auto* t = turretcomponenet.get(); t && t->isChangedByUpgrade) t->AnimateTurretByEvent();
}
