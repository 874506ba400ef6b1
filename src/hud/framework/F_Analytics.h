#pragma once
#include <any>

#include "engine/Engine.h"

/// Base of the framework's analytics sinks.
class F_Analytics : public engine::Behaviour {
public:
    static inline int EV_ANALYTICS = 0x8000;
    virtual void OnEvent(int /*id*/, const std::any& /*value*/) {}
};
