#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/framework/EventList.h"

/// A listener of the framework bus `F_EventManager`: registers itself when made, until `CleanUp` (or its
/// destruction).
class F_EventListener {
public:
    using CallBack = std::function<void(EventList, const std::vector<std::string>&)>;

    explicit F_EventListener(CallBack callBack);
    ~F_EventListener();
    F_EventListener(const F_EventListener&) = delete;
    F_EventListener& operator=(const F_EventListener&) = delete;

    CallBack callBack;

    void CleanUp();
    void EventCall(EventList event, const std::vector<std::string>& parameters);

    /// Tells a raise in progress whether this listener still exists.
    const std::shared_ptr<bool>& alive() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
