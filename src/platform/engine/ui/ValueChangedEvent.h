#pragma once
#include <functional>
#include <vector>

#include "engine/content/EventEntriesCodec.h"
#include "engine/core/EventEntries.h"

namespace engine {

/// A control's change notification: content-set calls (with their fixed argument), then code listeners
/// that receive the new value.
template <class T>
class ValueChangedEvent {
public:
    EventEntries calls;

    void AddListener(std::function<void(T)> fn) { m_listeners.push_back(std::move(fn)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    void Invoke(T value) const {
        calls.Invoke();
        auto snapshot = m_listeners;  // a listener may add or clear listeners
        for (auto& fn : snapshot) fn(value);
    }

private:
    std::vector<std::function<void(T)>> m_listeners;
};

template <class T>
struct FieldCodec<ValueChangedEvent<T>> {
    static void Read(const nlohmann::json& j, ValueChangedEvent<T>& out, LoadContext& ctx) {
        FieldCodec<EventEntries>::Read(j, out.calls, ctx);
    }
    static void Remap(ValueChangedEvent<T>& v, const RemapTable& t) {
        FieldCodec<EventEntries>::Remap(v.calls, t);
    }
    static constexpr bool isRef = true;
};

}  // namespace engine
