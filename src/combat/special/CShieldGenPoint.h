#pragma once
#include "engine/Engine.h"

/// The beam tip all shield ships share: it meets the carrier's emitter and starts the shield's cascade there.
class CShieldGenPoint : public engine::Behaviour {
public:
    bool m_startCascade = false;
    bool m_canPlayShieldEmitSound = true;
    bool m_canPlayShieldCascadeSound = true;
    engine::Vector3 m_startPoint;

    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
};
