#pragma once
#include "engine/math/Vector3.h"

/// What the AI mover hands a unit's physics mover: gas, steering, the point steered at and a follow speed.
class IPhysicsScript {
public:
    virtual ~IPhysicsScript() = default;
    virtual void SetGas(float gas) = 0;
    virtual float GetGas() const = 0;
    virtual void SetSteering(float steering) = 0;
    virtual void SetSteerPos(const engine::Vector3& position) = 0;
    /// Negative clears the follow speed.
    virtual void SetFollowSpeed(float speed) = 0;
    virtual float GetMaxSpeed() const = 0;
    virtual float GetMaxOrFollowSpeed() const = 0;
};
