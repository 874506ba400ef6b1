#pragma once
#include "engine/core/Object.h"

/// Orders engine objects by name, last name first.
class TransformByInverseName {
public:
    /// 1 when x's name sorts before y's, -1 when after, 0 when equal.
    int Compare(const engine::Object* x, const engine::Object* y) const;
    bool operator()(const engine::Object* x, const engine::Object* y) const { return Compare(x, y) < 0; }
};
