#pragma once
#include "engine/math/Color.h"

namespace engine {

/// Low-level drawing state: clearing the active target and the back-face winding switch.
class GL {
public:
    static void Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);
    static bool invertCulling();
    static void SetInvertCulling(bool invert);
};

}  // namespace engine
