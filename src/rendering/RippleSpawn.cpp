#include "rendering/RippleSpawn.h"

void RippleSpawn::Start() {
    if (!waterSimulator)
        if (auto* sea = engine::GameObject::FindWithTag("WaterSimulator"))
            waterSimulator = sea->GetComponent<WaterSimulator>();
    // No sea to ripple, whether the tagged object is missing or lacks its simulator: stop asking every frame.
    if (!waterSimulator) SetEnabled(false);
}

void RippleSpawn::Update() {
    if (!waterSimulator) return;
    engine::Vector2 uv;
    waterSimulator->CalcOffsets(uv, transform()->position());
    waterSimulator->GenerateRipple(uv, m_fRippleSize);
}

ENGINE_COMPONENT(RippleSpawn) {
    type.Field("waterSimulator", &RippleSpawn::waterSimulator)
        .Field("m_fRippleSize", &RippleSpawn::m_fRippleSize);
}
