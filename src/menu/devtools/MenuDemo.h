#pragma once
#include "engine/Engine.h"

/// A test button handler that logs the pressed object.
class MenuDemo : public engine::Behaviour {
public:
    void OnBtnClick();
};
