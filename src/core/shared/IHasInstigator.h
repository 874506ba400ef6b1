#pragma once

namespace engine {
class GameObject;
}

/// A component that names the unit which caused its object (a shot, an explosion, a spawned unit). The type
/// lookup on the ground floor reads the causing unit through it without knowing the combat components.
class IHasInstigator {
public:
    virtual ~IHasInstigator() = default;
    virtual engine::GameObject* GetInstigator() const = 0;
};
