#pragma once
#include "engine/core/Object.h"

/// Orders engine objects by name with the current culture's text comparison.
class TransformByName {
public:
    int Compare(const engine::Object* x, const engine::Object* y) const;
    bool operator()(const engine::Object* x, const engine::Object* y) const { return Compare(x, y) < 0; }
};
