#pragma once

class WeaponScript;

/// A shot object that a weapon tells it was fired.
class IOrdinanceScript {
public:
    virtual ~IOrdinanceScript() = default;
    virtual void OnFired(WeaponScript* weapon) = 0;
};
