#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// A drawn canvas element; the only kind a pointer can hit.
class Graphic : public UIBehaviour {
public:
    Color color = Color::white();
    /// Whether pointers hit this element (and stop at it).
    bool raycastTarget = true;

    /// Whether a pointer at this screen point hits this element now.
    virtual bool Raycast(const Vector2& screenPoint) const;
    /// Sizes the rect to the content's own size (sprite, texture); nothing for plain graphics.
    virtual void SetNativeSize() {}
    /// Colour alpha times the alphas of the canvas groups above.
    float visibleAlpha() const;
    /// Fades the colour's alpha over `duration` (a tween).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
};

}  // namespace engine
