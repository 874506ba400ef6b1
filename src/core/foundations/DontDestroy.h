#pragma once
#include "engine/Engine.h"

/// Keeps its object across scene loads on the platforms whose flag is set.
class DontDestroy : public engine::Behaviour {
public:
    bool onAndroid = true;
    bool onIOS = true;
    bool onTVOS = true;

    void Start() override;
};
