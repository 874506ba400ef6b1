/*
 * Announces an object when it is enabled and again when it leaves, choosing the parameter by the
 * state of a toggle group. Without a group each enabling sends paramA. With one, the static count,
 * shared by all instances whatever their group, lets only the first arrival send it. OnDisable
 * sets the count back to zero once no toggle of the group is on.
 */
#include "core/foundations/binding/ConditionalMessager.h"

#include "core/foundations/binding/BindingTarget.h"
#include "engine/ui/Image.h"

void ConditionalMessager::ShowOpaque() {
    if (auto* image = GetComponent<engine::Image>()) image->color.a = 1.0f;
}

void ConditionalMessager::OnEnable() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (auto* holder = dynamic_cast<engine::GameObject*>(rObject.RuntarObject()))
        toggleGroup = holder->GetComponent<engine::ToggleGroup>();
    if (message.empty()) return;
    if (!toggleGroup) {
        SendBindingMessage(gameObject(), message, paramA);
        return;
    }
    // With count 0 the object sends paramA and count becomes 1; the next one enabled sends
    // nothing, is placed at x = 0 and raises count to 2.
    if (count == 0) {
        ShowOpaque();
        SendBindingMessage(gameObject(), message, paramA);
    } else {
        auto p = transform()->localPosition();
        p.x = 0.0f;
        transform()->SetLocalPosition(p);
        ShowOpaque();
    }
    ++count;
}

void ConditionalMessager::OnDisable() {
    if (toggleGroup && !toggleGroup->AnyTogglesOn()) count = 0;
}

void ConditionalMessager::ExitFromScreen() {
    if (!toggleGroup) {
        SendBindingMessage(gameObject(), message, paramOutA);
        return;
    }
    // A toggle still on means that the group stays in use, so this object is removed and sends
    // paramOutB instead of paramOutA.
    if (toggleGroup->AnyTogglesOn()) {
        Destroy(gameObject());
        SendBindingMessage(gameObject(), message, paramOutB);
    } else {
        SendBindingMessage(gameObject(), message, paramOutA);
    }
}

ENGINE_COMPONENT(ConditionalMessager) {
    type.Field("rObject", &ConditionalMessager::rObject)
        .Field("message", &ConditionalMessager::message)
        .Field("paramA", &ConditionalMessager::paramA)
        .Field("paramB", &ConditionalMessager::paramB)
        .Field("paramOutA", &ConditionalMessager::paramOutA)
        .Field("paramOutB", &ConditionalMessager::paramOutB)
        .Method("ExitFromScreen", &ConditionalMessager::ExitFromScreen);
}
