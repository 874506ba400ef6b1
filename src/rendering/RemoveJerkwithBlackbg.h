#pragma once
#include "engine/Engine.h"

/// A black backdrop that covers the first moments of a scene, then goes.
class RemoveJerkwithBlackbg : public engine::Behaviour {
public:
    float timeinseconds = 0.1f;
    void Start() override;
    void DeleteBg();
};
