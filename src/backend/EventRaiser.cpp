#include "backend/EventRaiser.h"

#include "engine/Debug.h"

namespace Kestrune::Events {

namespace detail {
void LogMismatch(const std::string& name) {
    engine::Debug::LogError("RaiseEvent: the arguments do not fit " + name);
}
void LogHandlerFailure(const std::string& name, const std::string& what) {
    engine::Debug::LogError("RaiseEvent: a handler of " + name + " failed: " + what);
}
}  // namespace detail

void RaiseByName(std::span<const EventSlot> table, const std::string& name, const EventArgs& args) {
    engine::Debug::Log("RaiseEvent: raising " + name);
    if (name.empty()) return;
    for (const auto& slot : table) {
        if (name == slot.name) {
            slot.raise(name, args);
            return;
        }
    }
}

}  // namespace Kestrune::Events
