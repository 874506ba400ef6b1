/*
 * Passes raised events and their texts to the F_EventListener objects in a static list. Listeners
 * enter it on construction and leave through CleanUp or their destructor, which repeats
 * RemoveListener until IsRegistered finds no entry. The list holds raw pointers, so a raise relies
 * on each listener's alive flag.
 */
#include "hud/framework/F_EventManager.h"

#include <algorithm>
#include <memory>

#include "hud/framework/F_EventListener.h"

void F_EventManager::AddListener(F_EventListener* listener) {
    if (listener) listeners.push_back(listener);
}

void F_EventManager::RemoveListener(F_EventListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

bool F_EventManager::IsRegistered(const F_EventListener* listener) {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

void F_EventManager::CallEvent(EventList event) {
    CallEvent(event, {});
}

void F_EventManager::CallEvent(EventList event, const std::vector<std::string>& parameters) {
    // A listener may add or remove others while it is called: work on the list as it stood.
    std::vector<std::pair<F_EventListener*, std::weak_ptr<bool>>> snapshot;
    snapshot.reserve(listeners.size());
    for (F_EventListener* l : listeners) snapshot.emplace_back(l, l->alive());
    for (auto& [listener, alive] : snapshot) {
        auto token = alive.lock();
        // The flag's value matters as well: an outer raise may hold the token of a listener
        // already destroyed.
        if (token && *token) listener->EventCall(event, parameters);
    }
}

ENGINE_COMPONENT(F_EventManager) {}
