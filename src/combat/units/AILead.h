#pragma once
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}
class MockRigidBodyScript;

/// The lead an aiming part adds for a moving target: its heading × (distance × speed / factor).
class AILead {
public:
    static engine::Vector3 For(engine::Transform* target, float distance, float factor);
    /// The same with the target's movers already looked up (null where it has none), for callers that aim
    /// every frame.
    static engine::Vector3 For(engine::Transform* target, const MockRigidBodyScript* mock,
                               const engine::Rigidbody* body, float distance, float factor);
};
