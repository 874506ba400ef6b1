#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/LibraryLocal.h"

namespace engine {

/// A multicast event: a handler list whose raises each call an immutable snapshot of it.
///
/// A raise calls the list as it stood when the raise began, oldest subscription first; handlers added or
/// removed meanwhile take effect from the next raise. Handlers are identified by (object, method) so that a
/// handler built afresh for unsubscribing finds the entry an earlier one made. Unsubscribe removes the most
/// recent equal entry. A throwing handler ends that raise; the exception reaches the raiser.
template <class... Args>
class Event {
public:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* target;
        Key method;
        std::function<void(Args...)> fn;
        bool operator==(const Entry& o) const { return target == o.target && method == o.method; }
    };
    using List = std::vector<Entry>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T, class C>
    ENGINE_LIBRARY_LOCAL void Subscribe(T* obj, void (C::*method)(Args...)) {
        Add(Entry{obj, KeyOf(method), [obj, method](Args... a) { (obj->*method)(a...); }});
    }
    template <class T, class C>
    void Unsubscribe(T* obj, void (C::*method)(Args...)) {
        Remove(Entry{obj, KeyOf(method), {}});
    }
    void Subscribe(void (*fn)(Args...)) { Add(Entry{nullptr, KeyOf(fn), fn}); }
    void Unsubscribe(void (*fn)(Args...)) { Remove(Entry{nullptr, KeyOf(fn), {}}); }
    /// A callable with an explicit identity (the owner and a tag of the caller's choosing).
    void Subscribe(const void* owner, int tag, std::function<void(Args...)> fn) {
        Add(Entry{owner, KeyOf(tag), std::move(fn)});
    }
    void Unsubscribe(const void* owner, int tag) { Remove(Entry{owner, KeyOf(tag), {}}); }

    /// Calls every handler of the current list; with none subscribed it reads one counter and returns.
    template <class... A>
    void Raise(A&&... args) const {
        if (m_count.load(std::memory_order_acquire) == 0) return;
        auto list = Snapshot();
        if (!list) return;
        for (const Entry& e : *list) e.fn(args...);
    }
    /// The current list (empty pointer when nobody is subscribed).
    std::shared_ptr<const List> Snapshot() const {
        if (m_count.load(std::memory_order_acquire) == 0) return nullptr;
        std::lock_guard lock(m_mutex);
        // Built on the first read after a change, so that many subscriptions between two raises copy the
        // handlers once rather than once each.
        if (!m_snapshot && !m_entries.empty()) m_snapshot = std::make_shared<const List>(m_entries);
        return m_snapshot;
    }
    bool empty() const { return m_count.load(std::memory_order_acquire) == 0; }
    std::size_t size() const { return m_count.load(std::memory_order_acquire); }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_snapshot.reset();
        m_count.store(0, std::memory_order_release);
    }

private:
    template <class M>
    static Key KeyOf(M m) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }

    void Add(Entry e) {
        std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(e));
        m_snapshot.reset();
        m_count.store(m_entries.size(), std::memory_order_release);
    }

    void Remove(const Entry& e) {
        std::lock_guard lock(m_mutex);
        auto it = std::find(m_entries.rbegin(), m_entries.rend(), e);
        if (it == m_entries.rend()) return;
        m_entries.erase(std::next(it).base());
        m_snapshot.reset();
        m_count.store(m_entries.size(), std::memory_order_release);
    }

    // Raises read a snapshot; changes go to the working list and are seen from the next raise on.
    mutable std::mutex m_mutex;
    List m_entries;
    mutable std::shared_ptr<const List> m_snapshot;
    std::atomic<std::size_t> m_count{0};
};

}  // namespace engine
