#include "engine/core/EventEntries.h"

#include "engine/Debug.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void EventEntries::Invoke() const {
    for (const auto& e : entries) {
        Object* target = e.target.get();
        if (!target) {
            Debug::LogWarning("event entry '" + e.method + "' has no target");
            continue;
        }
        MessageArg arg;
        if (e.argument) arg = *e.argument;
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
    auto listeners = m_listeners;
    for (auto& fn : listeners) fn();
}

}  // namespace engine
