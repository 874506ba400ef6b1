/*
 * Registers the collider's press and release handlers by name with the engine.
 */
#include "hud/controls/F_CarouselCollider.h"

ENGINE_COMPONENT(F_CarouselCollider) {
    type.Method("OnPress", &F_CarouselCollider::OnPress).Method("OnRelease", &F_CarouselCollider::OnRelease);
}
