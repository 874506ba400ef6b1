#pragma once
#include <string>

#include "engine/Engine.h"

class TVOSMouse;

/// A developer overlay with the TV pointer's position.
class TouchpadInputDemo : public engine::Behaviour {
public:
    engine::Ref<TVOSMouse> m_mouse;

    void Start() override;
    void OnGUI() override;
    /// "Mouse Pos (x.x, y.y)", or the missing-script line without a pointer facade.
    std::string Text() const;
};
