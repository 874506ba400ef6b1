#pragma once
#include "engine/Engine.h"

/// A pulse effect on an interface object, started by setting `StartAnimation`.
class AnimEffect : public engine::Behaviour {
public:
    bool StartAnimation = false;
};
