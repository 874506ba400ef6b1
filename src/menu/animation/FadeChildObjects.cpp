/*
 * Walks the tree below an object and switches its images and texts on or off through one shared
 * recursive method.
 */
#include "menu/animation/FadeChildObjects.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(FadeChildObjects) {
    type.Field("duration", &FadeChildObjects::duration);
    type.Field("OnCompleteFadeOutEvent", &FadeChildObjects::OnCompleteFadeOutEvent);
    type.Field("OnCompleteFadeinEvent", &FadeChildObjects::OnCompleteFadeinEvent);
    type.Method("FadeOut", &FadeChildObjects::FadeOut);
    type.Method("FadeIn", &FadeChildObjects::FadeIn);
}

void FadeChildObjects::FadeOut(engine::GameObject* parent) {
    Switch(parent, false);
}

void FadeChildObjects::FadeIn(engine::GameObject* parent) {
    Switch(parent, true);
}

void FadeChildObjects::Switch(engine::GameObject* parent, bool visible) {
    // A null parent changes nothing and raises no event.
    if (!parent) return;
    auto* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject();
        // An object with both an image and a text has just its image switched.
        if (auto* image = child->GetComponent<engine::Image>())
            image->SetEnabled(visible);
        else if (auto* text = child->GetComponent<engine::Text>())
            text->SetEnabled(visible);
        // Deeper levels finish first, each raising the event: a parent whose two children have
        // children of their own raises it three times, its own last. Childless children raise
        // none.
        if (child->transform()->childCount() > 0) Switch(child, visible);
    }
    (visible ? OnCompleteFadeinEvent : OnCompleteFadeOutEvent).Invoke();
}
