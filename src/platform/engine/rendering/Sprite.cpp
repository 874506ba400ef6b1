#include "engine/rendering/Sprite.h"

#include "engine/Engine.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->SetTypeInfo(&TypeInfo::Of<Sprite>());
    s->m_texture = texture;
    s->m_rect = rect;
    s->m_pivot = pivot;
    s->m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    if (texture) s->SetName(texture->name());
    return s;
}

Rect Sprite::rect() const {
    if ((m_rect.width <= 0.0f || m_rect.height <= 0.0f) && m_texture)
        return Rect(0, 0, static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()));
    return m_rect;
}

Vector2 Sprite::pivot() const {
    Rect r = rect();
    return Vector2(m_pivot.x * r.width, m_pivot.y * r.height);
}

ENGINE_COMPONENT(Sprite) {
    type.Base<ScriptableObject>()
        .Field("texture", &Sprite::m_texture)
        .Field("rect", &Sprite::m_rect)
        .Field("pivot", &Sprite::m_pivot)
        .Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit);
}

}  // namespace engine
