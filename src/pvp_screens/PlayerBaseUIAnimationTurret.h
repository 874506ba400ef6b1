#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A gun turret on a ship picture of the base screen: the line segments from the ship up to it, its
/// picture and its count. It keeps the last count it showed across chain rebuilds.
class PlayerBaseUIAnimationTurret : public engine::Behaviour {
public:
    /// One per line segment, from the ship upwards.
    std::vector<engine::Ref<engine::TweenAnimation>> lineAnimations;
    engine::Ref<engine::TweenAnimation> turretAnimation;
    engine::Ref<engine::Image> turretImage;
    engine::Ref<engine::Text> turretCount;
    std::optional<int> turretcount;
    bool isChangedByUpgrade = false;
    bool isFadeOutRequired = true;
    engine::AnimationCurve turrentEventCurve;

    void SetTurretInfo(engine::Sprite* picture, int count);
    /// The opacity of the lines, the picture and the count, their colours kept.
    void FadeOut(float alpha);
    /// Lines one after another, then the turret; `onComplete` when the turret has played.
    void DOPlayForwardAnimation(std::function<void()> onComplete);
    /// The turret, then the lines from the top down; `onComplete` when the first line is back.
    void DoPlayBackwardAnimation(std::function<void()> onComplete);
    /// A pop of the turret, then the new count.
    void AnimateTurretByEvent();
    void SetCountText();
    void TextPunchAnimation(engine::Transform* target);
};
