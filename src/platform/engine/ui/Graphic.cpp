/*
 * Answers whether a canvas element takes a pointer, and fades its colour by tween. A hit must pass
 * the element's own flags and rect before the masks, raycaster and canvas groups that apply to it
 * are asked. Both fades end in CrossFadeColor, which keeps one tween per graphic by using the
 * graphic itself as the tween target.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Graphic::Raycast(const Vector2& p) const {
    if (!isActiveAndEnabled() || !raycastTarget) return false;
    auto* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(p)) return false;
    if (!Mask::Unclipped(gameObject(), p) || !GraphicRaycaster::Allows(gameObject())) return false;
    return CanvasGroup::AllowsRaycasts(gameObject());
}

float Graphic::visibleAlpha() const {
    return color.a * CanvasGroup::CombinedAlpha(gameObject());
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = color;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color end = target;
    // Keeps the alpha of this moment, even one that a running fade has only half reached.
    if (!useAlpha) end.a = color.a;
    // Must come before the instant path too, or a fade still running would overwrite the colour
    // set there.
    Tweens::Kill(this);
    if (duration <= 0.0f) {
        color = end;
        return;
    }
    Tweens::To([this] { return color; }, [this](const Color& c) { color = c; }, end, duration)
        ->SetTarget(this)
        ->SetUpdate(ignoreTimeScale);
}

ENGINE_COMPONENT(Graphic) {
    type.Base<UIBehaviour>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
