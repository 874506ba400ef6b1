#include "hud/framework/F_EventListener.h"

#include "hud/framework/F_EventManager.h"

F_EventListener::F_EventListener(CallBack cb) : callBack(std::move(cb)) {
    F_EventManager::AddListener(this);
}

F_EventListener::~F_EventListener() {
    *m_alive = false;
    // A listener that is gone must not stay registered (the list would point at freed memory).
    while (F_EventManager::IsRegistered(this)) F_EventManager::RemoveListener(this);
}

void F_EventListener::CleanUp() {
    F_EventManager::RemoveListener(this);
}

void F_EventListener::EventCall(EventList event, const std::vector<std::string>& parameters) {
    if (callBack) callBack(event, parameters);
}
