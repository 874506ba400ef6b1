/*
 * Sets the local height from a sine of game time on each frame, keeping local x and z.
 */
#include "combat/units/AIHelicopterBobScript.h"

#include <cmath>

void AIHelicopterBobScript::Update() {
    engine::Vector3 p = transform()->localPosition();
    // With the defaults the height swings between -1 and 1, and one cycle takes 2π / 2.5, about
    // 2.5 seconds.
    p.y = m_BobOffset * std::sin(engine::Time::time() * m_BobRate);
    transform()->SetLocalPosition(p);
}

ENGINE_COMPONENT(AIHelicopterBobScript) {
    type.Field("m_BobOffset", &AIHelicopterBobScript::m_BobOffset)
        .Field("m_BobRate", &AIHelicopterBobScript::m_BobRate);
}
