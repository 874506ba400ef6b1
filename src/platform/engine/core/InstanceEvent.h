#pragma once
#include "engine/core/Event.h"

namespace engine {

/// An event held by a component instance. Copying the component (Instantiate) gives the copy an event of its
/// own with no listeners: the original's listeners subscribed to the original, not to its clones.
template <class... Args>
class InstanceEvent : public Event<Args...> {
public:
    InstanceEvent() = default;
    InstanceEvent(const InstanceEvent&) : Event<Args...>() {}
    InstanceEvent& operator=(const InstanceEvent&) { return *this; }
};

}  // namespace engine
