#pragma once
#include <memory>

#include "engine/content/ScriptableObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

/// A region of a texture drawn as a picture. Content: {"type": "Sprite", "texture": {"asset": ...},
/// "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}; without a rect the whole texture.
class Sprite : public ScriptableObject {
public:
    Sprite() = default;
    Sprite(const Sprite& other) = default;

    /// A sprite over `rect` of `texture`, pivot normalised within the rect.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return m_texture.get(); }
    Rect rect() const;
    /// Pivot in pixels from the rect's bottom left.
    Vector2 pivot() const;
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
};

}  // namespace engine
