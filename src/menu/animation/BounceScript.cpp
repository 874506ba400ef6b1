/*
 * Moves an object along a sine wave, measured from the local position stored in Awake.
 */
#include "menu/animation/BounceScript.h"

#include <cmath>

ENGINE_COMPONENT(BounceScript) {
    type.Field("BounceAmount", &BounceScript::BounceAmount).Field("BounceSpeed", &BounceScript::BounceSpeed);
}

void BounceScript::Awake() {
    m_transform = transform();
    localOffset = m_transform->localPosition();
}

void BounceScript::Update() {
    if (!m_transform) return;
    timer += engine::Time::deltaTime();
    // Maps the sine from -1..1 to 0..1; at timer 0 it gives 0.5, halfway along.
    const float swing = (std::sin(timer * BounceSpeed) + 1.0f) / 2.0f;
    m_transform->SetLocalPosition(localOffset + BounceAmount * swing);
}
