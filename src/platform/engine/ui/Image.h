/*
 * Combines a drawable graphic with a layout element, so the sprite that is shown also supplies the
 * preferred size.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

/// A sprite on the canvas, optionally filled partly (progress bars, timers).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return m_FillAmount; }
    // Clamps to 0..1, so 1.5 is stored as 1.
    void SetFillAmount(float value);

    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Change it through SetFillAmount in code, since a direct store skips the clamp.
    float m_FillAmount = 1.0f;  // content field
};

}  // namespace engine
