#pragma once

namespace engine {

/// How Rigidbody::AddForce / AddTorque read their vector.
enum class ForceMode {
    Force = 0,           ///< continuous force (mass-dependent), applied over the next step
    Acceleration = 5,    ///< continuous acceleration (mass-independent)
    Impulse = 1,         ///< instant impulse (mass-dependent)
    VelocityChange = 2,  ///< instant velocity change (mass-independent)
};

}  // namespace engine
