/*
 * Builds sprites either from a bare area or from a texture, the texture form settling area and
 * scale first, and registers the fields content may set.
 */
#include "engine/rendering/Sprite.h"

#include "engine/Engine.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    auto s = DataAsset::CreateInstance<Sprite>();
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    Rect area = rect;
    // A zero or negative side means the whole texture: an empty rect over a 256x128 texture
    // becomes (0, 0, 256, 128). Without a texture the rect stays as given.
    if ((area.width <= 0.0f || area.height <= 0.0f) && texture)
        area = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto s = Create(area, pivot, pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f);
    s->m_texture = texture;
    if (texture) s->SetName(texture->name());
    return s;
}

ENGINE_COMPONENT(Sprite) {
    type.Base<DataAsset>()
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("texture", &Sprite::m_texture);
}

}  // namespace engine
