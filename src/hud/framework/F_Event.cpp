/*
 * Keeps a static list of raw listener pointers and passes logged events to them. A listener's
 * shared flag, cleared in its destructor, lets a running Log notice that it has died.
 */
#include "hud/framework/F_Event.h"

#include <algorithm>

F_Event::F_EventListener::~F_EventListener() {
    *m_alive = false;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void F_Event::Add(F_EventListener* listener) {
    if (listener) listeners.push_back(listener);
}

void F_Event::Remove(F_EventListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

void F_Event::Log(int id, const std::vector<std::any>& arguments) {
    std::vector<std::pair<F_EventListener*, std::weak_ptr<bool>>> snapshot;
    snapshot.reserve(listeners.size());
    for (F_EventListener* l : listeners) snapshot.emplace_back(l, l->alive());
    for (auto& [listener, alive] : snapshot) {
        // An outer Log may still hold the token of a dead listener, so lock() can succeed and the
        // value must be read too.
        auto token = alive.lock();
        if (token && *token) (void)listener->OnEvent(id, arguments);
    }
}
