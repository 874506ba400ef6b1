#include "menu/animation/ScaleAnimation.h"

#include <algorithm>

ENGINE_COMPONENT(ScaleAnimation) {
    type.Field("ScalePercentage", &ScaleAnimation::ScalePercentage)
        .Field("ScaleSpeed", &ScaleAnimation::ScaleSpeed)
        .Field("WhatToScale", &ScaleAnimation::WhatToScale)
        .Method("StartAnimation", &ScaleAnimation::StartAnimation);
}

void ScaleAnimation::Start() {
    isPlaying = false;
    CurrentScale = transform()->localScale();
    const engine::Vector3 grown = CurrentScale + CurrentScale * (ScalePercentage / 100.0f);
    ScaleTo = engine::Vector3::Scale(grown, WhatToScale);
}

void ScaleAnimation::Update() {
    if (!isPlaying) return;
    // Each axis grows toward its target and stops there; an axis whose target is not ahead stays. The growth
    // ends once no axis moves, so a hint that grows once keeps its size.
    const engine::Vector3 step = CurrentScale * (ScaleSpeed * engine::Time::deltaTime());
    engine::Vector3 scale = transform()->localScale();
    bool moving = false;
    auto grow = [&](float& value, float by, float target) {
        if (by == 0.0f || (by > 0.0f ? value >= target : value <= target)) return;
        value = by > 0.0f ? std::min(value + by, target) : std::max(value + by, target);
        moving = moving || value != target;
    };
    grow(scale.x, step.x, ScaleTo.x);
    grow(scale.y, step.y, ScaleTo.y);
    grow(scale.z, step.z, ScaleTo.z);
    transform()->SetLocalScale(scale);
    if (!moving) isPlaying = false;
}
