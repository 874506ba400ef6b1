#pragma once
#include <memory>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

/// A picture: an area of a texture with a pivot (normalised within the area). Content: {"type": "Sprite",
/// "texture": {"asset": ...}, "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}.
class Sprite : public DataAsset {
public:
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Ref<Texture2D> m_texture;

    Texture2D* texture() const { return m_texture.get(); }
    /// The pivot in pixels from the area's bottom left.
    Vector2 pivotPixels() const { return Vector2(pivot.x * rect.width, pivot.y * rect.height); }

    static std::unique_ptr<Sprite> Create(const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    /// A sprite over `rect` of `texture` (an empty rect: the whole texture), named after the texture.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit = 100.0f);
};

}  // namespace engine
