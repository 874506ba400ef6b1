#include "menu/animation/ScaleAnimation.h"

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
    transform()->SetLocalScale(transform()->localScale() +
                               CurrentScale * (ScaleSpeed * engine::Time::deltaTime()));
}
