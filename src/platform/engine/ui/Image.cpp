/*
 * Sizes an image from its sprite, keeps its fill amount in range and registers its content fields.
 */
#include "engine/ui/Image.h"

#include "engine/content/FieldCodec.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float value) {
    m_FillAmount = Mathf::Clamp01(value);
}

// Without a sprite this is 0, not the -1 that means no opinion, so layout sees a real size of
// zero.
float Image::preferredWidth() const {
    return sprite ? sprite->rect.width : 0.0f;
}
float Image::preferredHeight() const {
    return sprite ? sprite->rect.height : 0.0f;
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite || !rt) return;
    // The anchors are brought together first because the size delta equals the rect's size only
    // when they coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite->rect.width, sprite->rect.height});
}

ENGINE_COMPONENT(Image) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in content
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::m_FillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace engine
