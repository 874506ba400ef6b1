/*
 * Waits for StartAnimation while the icon is showing, then writes one enlarged x and y scale and
 * clears the flag.
 */
#include "menu/animation/AnimEffect.h"

ENGINE_COMPONENT(AnimEffect) {
    type.Field("objectiveLockedIcon", &AnimEffect::objectiveLockedIcon);
    type.Field("BeatSpeed", &AnimEffect::BeatSpeed);
    type.Field("ItemScale", &AnimEffect::ItemScale);
}

void AnimEffect::Start() {
    initialScale = transform()->localScale().x + 0.3f;
}

void AnimEffect::Update() {
    if (!objectiveLockedIcon || !objectiveLockedIcon->activeInHierarchy() || !StartAnimation) return;
    // With a start scale of 1, initialScale is 1.3 and v swings from 0 to 1.56, so the scale
    // written lies above 1.3.
    const float v =
        engine::Mathf::PingPong(initialScale * engine::Time::time() * BeatSpeed, initialScale * ItemScale);
    if (v > initialScale) {
        const auto scale = transform()->localScale();
        transform()->SetLocalScale(engine::Vector3(v, v, scale.z));
        StartAnimation = false;
    }
}
