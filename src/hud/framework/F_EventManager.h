#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "hud/framework/EventList.h"

class F_EventListener;

/// The panel framework's named event bus: every raise reaches the registered listeners in order.
class F_EventManager : public engine::Behaviour {
public:
    static inline std::vector<F_EventListener*> listeners;

    static void AddListener(F_EventListener* listener);
    /// Removes the first occurrence.
    static void RemoveListener(F_EventListener* listener);
    static bool IsRegistered(const F_EventListener* listener);
    static void CallEvent(EventList event);
    /// Calls the listeners registered when the raise began; one destroyed meanwhile is skipped.
    static void CallEvent(EventList event, const std::vector<std::string>& parameters);
};
