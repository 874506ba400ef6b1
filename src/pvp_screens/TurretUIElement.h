#pragma once
#include <functional>
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "pvp_screens/PlayerBaseUIAnimationTurret.h"

/// A turret slot of a ship animation (scene data).
class TurretUIElement {
public:
    engine::Ref<PlayerBaseUIAnimationTurret> turretcomponenet;

    void DoPlay(std::function<void()> next);
    void DOPlayBackwards(std::function<void()> previous);
    void SetTurretInfo(engine::Sprite* picture, int count);
    /// The turret pops only when its count rose.
    void AnimationByEvent();

    static auto ContentFields() {
        return std::make_tuple(std::pair{"turretcomponenet", &TurretUIElement::turretcomponenet});
    }
};
