#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// The pointer hit-testing of its canvas: while it is disabled nothing on that canvas takes a pointer. A
/// canvas without one is hit-tested as usual.
class GraphicRaycaster : public UIBehaviour {
public:
    bool ignoreReversedGraphics = true;

    /// False when the nearest canvas at or above `go` carries a raycaster and none of them is enabled.
    static bool Allows(const GameObject* go);
};

}  // namespace engine
