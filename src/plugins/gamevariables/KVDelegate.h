#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace KVPlugins {

/// A public multicast callback field: handlers are added with +=; assigning one handler replaces every
/// handler added before it. Invoking calls a snapshot, so a handler may change the list.
template <class... Args>
class KVDelegate {
public:
    using Handler = std::function<void(Args...)>;

    KVDelegate& operator+=(Handler h) {
        if (h) m_handlers.push_back(std::move(h));
        return *this;
    }
    KVDelegate& operator=(Handler h) {
        m_handlers.clear();
        return *this += std::move(h);
    }
    void Clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    void Invoke(Args... args) const {
        auto snapshot = m_handlers;
        for (auto& h : snapshot) h(args...);
    }

private:
    std::vector<Handler> m_handlers;
};

}  // namespace KVPlugins
