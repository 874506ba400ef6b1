#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

/// A multicast event: an immutable handler list swapped atomically.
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
    void Subscribe(T* obj, void (C::*method)(Args...)) {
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

    /// Calls every handler of the current list; with none subscribed it reads one pointer and returns.
    template <class... A>
    void Raise(A&&... args) const {
        auto list = m_list.load(std::memory_order_acquire);
        if (!list) return;
        for (const Entry& e : *list) e.fn(args...);
    }
    /// The current list (empty pointer when nobody is subscribed).
    std::shared_ptr<const List> Snapshot() const { return m_list.load(std::memory_order_acquire); }
    bool empty() const { return !m_list.load(std::memory_order_acquire); }
    std::size_t size() const {
        auto l = Snapshot();
        return l ? l->size() : 0;
    }
    void Clear() { m_list.store(nullptr); }

private:
    template <class M>
    static Key KeyOf(M m) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }

    void Add(Entry e) {
        auto cur = m_list.load();
        for (;;) {
            auto next = std::make_shared<List>(cur ? *cur : List{});
            next->push_back(e);
            std::shared_ptr<const List> n = next;
            if (m_list.compare_exchange_weak(cur, n)) return;
        }
    }

    void Remove(const Entry& e) {
        auto cur = m_list.load();
        for (;;) {
            if (!cur) return;
            auto it = std::find(cur->rbegin(), cur->rend(), e);
            if (it == cur->rend()) return;
            std::shared_ptr<const List> n;
            if (cur->size() > 1) {
                auto next = std::make_shared<List>(*cur);
                next->erase(next->begin() + (std::distance(it, cur->rend()) - 1));
                n = next;
            }
            if (m_list.compare_exchange_weak(cur, n)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_list;
};

}  // namespace engine
