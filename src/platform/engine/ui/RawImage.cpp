/*
 * Sizes a raw image from its stored texture size and registers its content fields.
 */
#include "engine/ui/RawImage.h"

#include "engine/content/FieldCodec.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || textureSize.x <= 0 || textureSize.y <= 0) return;
    // With the anchors collapsed, the size delta is the whole size: a texture 200 wide at
    // uvRect.width 0.5 gives 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({textureSize.x * uvRect.width, textureSize.y * uvRect.height});
}

ENGINE_COMPONENT(RawImage) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Field("textureSize", &RawImage::textureSize);
}

}  // namespace engine
