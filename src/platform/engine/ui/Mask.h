#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Clips the elements below it to its own rect: a pointer outside the rect hits none of them, as they are
/// not drawn there. `showMaskGraphic` says whether the mask's own graphic is drawn.
class Mask : public UIBehaviour {
public:
    bool showMaskGraphic = true;

    /// False when an enabled mask or rect mask on `go` or above it does not contain the screen point.
    static bool Unclipped(const GameObject* go, const Vector2& screenPoint);
};

}  // namespace engine
