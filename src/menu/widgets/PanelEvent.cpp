/*
 * Turns touch begin, hold and end into one configured action. The touch methods and Update lead to
 * activate, which refuses while the source or target panel is moving and otherwise starts execute.
 * After the delay, execute calls Act, which branches on eventType.
 */
#include "menu/widgets/PanelEvent.h"

#include "core/events/MessageManagerScript.h"
#include "menu/widgets/Panel.h"

ENGINE_COMPONENT(PanelEvent) {
    type.Field("eventType", &PanelEvent::eventType)
        .Field("targetPanel", &PanelEvent::targetPanel)
        .Field("messageTarget", &PanelEvent::messageTarget)
        .Field("message", &PanelEvent::message)
        .Field("messageString", &PanelEvent::messageString)
        .Field("delay", &PanelEvent::delay)
        .Field("onDown", &PanelEvent::onDown)
        .Method("OnTouchBegin", &PanelEvent::OnTouchBegin)
        .Method("OnTouchEnd", &PanelEvent::OnTouchEnd)
        .Method("activate", &PanelEvent::activate);
}

namespace {
const char* TypeName(PanelEvent::Type t) {
    switch (t) {
        case PanelEvent::Type::ShowPanel:
            return "ShowPanel";
        case PanelEvent::Type::HidePanel:
            return "HidePanel";
        case PanelEvent::Type::MoveToPanel:
            return "MoveToPanel";
        case PanelEvent::Type::SendMessage:
            return "SendMessage";
    }
    // Reached only for a value outside the enumerators, which an enum based on int can hold.
    return "";
}
}  // namespace

void PanelEvent::Start() {
    auto* holder = gameObject();
    // A MoveToPanel trigger looks for its source panel on its direct parent, the other types on
    // their own object.
    if (eventType == Type::MoveToPanel) {
        auto* parent = transform()->parent();
        holder = parent ? parent->gameObject() : nullptr;
    }
    panel = holder ? holder->GetComponent<Panel>() : nullptr;
}

void PanelEvent::Update() {
    if (onDown && down) activate();
}

void PanelEvent::OnTouchBegin() {
    down = true;
    // Acts at once, so the first action does not wait for the next Update.
    if (onDown) activate();
}

void PanelEvent::OnTouchEnd() {
    down = false;
    if (!onDown) activate();
}

bool PanelEvent::Refuses(const Panel* p, const char* which) const {
    // A missing panel never refuses, so a message trigger without panels goes through.
    if (!p || !p->transitioning) return false;
    engine::Debug::LogWarning(std::string(TypeName(eventType)) + gameObject()->name() + " " + which +
                              " Panel is still transitioning! Wait!");
    return true;
}

void PanelEvent::activate() {
    if (Refuses(panel.get(), "source") || Refuses(targetPanel.get(), "target")) return;
    // The check above covers only the moment before the delay; Show and Hide test `transitioning`
    // again when the action is due.
    StartCoroutine(execute(delay));
}

engine::Routine PanelEvent::execute(float delay) {
    // A delay of zero or less acts without waiting.
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    Act();
}

void PanelEvent::Act() {
    switch (eventType) {
        case Type::ShowPanel:
            if (targetPanel) targetPanel->Show();
            break;
        case Type::HidePanel:
            if (targetPanel) targetPanel->Hide();
            break;
        case Type::MoveToPanel:
            // Each panel has its own `transitioning` flag, so the way out and the way in run side
            // by side.
            if (panel) panel->Hide();
            if (targetPanel) targetPanel->Show();
            break;
        case Type::SendMessage:
            // The hub receives messageString even when it is empty; for a target object, an empty
            // string selects the call without an argument.
            if (!messageTarget) {
                MessageManagerScript::NamedEvent(message, messageString);
            } else if (messageString.empty()) {
                messageTarget->SendMessage(message);
            } else {
                messageTarget->SendMessage(message, messageString);
            }
            break;
    }
}
