#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A texture on the canvas (picture downloads, render targets).
class RawImage : public Graphic {
public:
    /// The texture shown; any engine object (textures belong to the rendering module).
    Ref<Object> texture;
    Rect uvRect{0, 0, 1, 1};
    /// Size used by SetNativeSize (the texture's pixel size as last set).
    Vector2 textureSize{0, 0};

    void SetNativeSize() override;
};

}  // namespace engine
