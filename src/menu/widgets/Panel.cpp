/*
 * Slides its scene object in and out with tweens and passes pointer events on to the scroll
 * anchor. Show and Hide work out the destination, Open and Close start the tween, and the
 * completion methods lower `transitioning` again. The tween finds those methods by name, so the
 * strings given to MoveTo must match the registered names.
 */
#include "menu/widgets/Panel.h"

#include "menu/widgets/ScrollAnchor.h"

ENGINE_COMPONENT(Panel) {
    type.Base<BaseComponent>()
        .Field("OFFSCREEN_LEFT", &Panel::OFFSCREEN_LEFT)
        .Field("scrollAnchor", &Panel::scrollAnchor)
        .Method("Show", &Panel::Show)
        .Method("Hide", &Panel::Hide)
        .Method("inTransitionComplete", &Panel::inTransitionComplete)
        .Method("outTransitionComplete", &Panel::outTransitionComplete);
}

void Panel::Show() {
    if (transitioning) return;
    transitioning = true;
    // Read before the jump off screen, as the position would afterwards be the off-screen one. The
    // object is activated only after that jump, so it does not appear at its target first.
    const engine::Vector3 target = transform()->position();
    transform()->SetLocalPosition(OFFSCREEN_LEFT);
    sceneObject()->SetActive(true);
    Open(target);
}

void Panel::Open(const engine::Vector3& pos) {
    inTransition = MoveTo(pos, "inTransitionComplete");
    inTransition.Run();
    // Raised here as well for callers that use Open directly instead of Show.
    transitioning = true;
}

void Panel::Hide() {
    if (transitioning) return;
    transitioning = true;
    // With the default offset, a panel at world x 500 moves to -2500.
    Close(transform()->position() + OFFSCREEN_LEFT);
}

void Panel::Close(const engine::Vector3& dir) {
    outTransition = MoveTo(dir, "outTransitionComplete");
    outTransition.Run();
    transitioning = true;
}

TweenContainer Panel::MoveTo(const engine::Vector3& pos, const char* oncomplete) {
    // The arguments are name and value pairs; the object that moves is also the one that receives
    // the completion call.
    return TweenContainer([](engine::GameObject* target,
                             const engine::ArgTween::Args& args) { engine::ArgTween::MoveTo(target, args); },
                          sceneObject(),
                          {"position", pos, "oncompletetarget", sceneObject(), "oncomplete", oncomplete});
}

void Panel::inTransitionComplete() {
    transitioning = false;
}

void Panel::outTransitionComplete() {
    transform()->SetLocalPosition(engine::Vector3::zero());
    sceneObject()->SetActive(false);
    transitioning = false;
}

void Panel::OnPointerDown(engine::PointerEventData& eventData) {
    if (scrollAnchor) scrollAnchor->OnMouseDown(eventData.position);
}

void Panel::OnDrag(engine::PointerEventData& eventData) {
    if (scrollAnchor) scrollAnchor->OnMouseDrag(eventData.position);
}

void Panel::OnPointerUp(engine::PointerEventData&) {
    if (scrollAnchor) scrollAnchor->OnMouseUp();
}
