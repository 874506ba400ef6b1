#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// One content-set call: a target (a component, or a scene object for "SetActive"), a by-name method and an
/// optional argument: a text, or an object reference (`hasObjectArgument`; the object may be gone by the
/// call).
struct EventEntry {
    Ref<Object> target;
    std::string method;
    std::optional<std::string> argument;
    Ref<Object> objectArgument{};
    bool hasObjectArgument = false;
};

/// The calls a button or trigger makes: content-set entries, then code-added listeners.
class EventEntries {
public:
    std::vector<EventEntry> entries;

    void AddListener(std::function<void()> fn) { m_listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    /// Runs the entries in order (an absent target or unknown method is logged and skipped), then listeners.
    void Invoke() const;

private:
    std::vector<std::function<void()>> m_listeners;
};

}  // namespace engine
