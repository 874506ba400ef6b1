#pragma once
#include "engine/Engine.h"

/// Insets a view by 55 units left and right on screens twice as wide as high.
class ViewportHandler : public engine::Behaviour {
public:
    void Start() override;
};
