#include "engine/core/EventEntries.h"

#include "engine/Debug.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void EventEntries::Invoke() const {
    // A call may destroy the control that owns these entries (a button that closes its popup, or loads a
    // scene outside a frame): everything is read from copies taken before the first call.
    const std::vector<EventEntry> calls = entries;
    const auto listeners = m_listeners;
    for (const auto& e : calls) {
        Object* target = e.target.get();
        if (!target) {
            Debug::LogWarning("event entry '" + e.method + "' has no target");
            continue;
        }
        MessageArg arg;
        if (e.hasObjectArgument) {
            Object* o = e.objectArgument.get();
            if (auto* go = dynamic_cast<GameObject*>(o))
                arg = go;
            else
                arg = o;
        } else if (e.argument) {
            arg = *e.argument;
        }
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            if (e.method == "SetActive")
                go->SetActive(e.argument.value_or("true") != "false");
            else
                go->SendMessage(e.method, arg);
            continue;
        }
        auto* c = dynamic_cast<Component*>(target);
        const MethodEntry* m = c ? c->typeInfo().FindMethod(e.method) : nullptr;
        if (!m) {
            Debug::LogError("event entry: " + (c ? c->typeInfo().name : std::string("?")) +
                            " has no method '" + e.method + "'");
            continue;
        }
        if (m->arity == 0) arg = std::monostate{};
        m->call(*c, arg);
    }
    for (auto& fn : listeners) fn();
}

}  // namespace engine
