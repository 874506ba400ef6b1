#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;
class Canvas;

/// Base of the canvas components.
class UIBehaviour : public Behaviour {
public:
    /// Enabled and on an object active in the hierarchy.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's rect transform, or nullptr when it has a plain Transform.
    RectTransform* rectTransform() const;
    /// The nearest canvas at or above this object.
    Canvas* canvas() const;
};

}  // namespace engine
