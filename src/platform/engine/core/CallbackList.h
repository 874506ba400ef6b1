#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// The components one frame callback runs on, in execution order (then in the order they were added).
/// Only started, running components are listed, so a frame neither tests nor touches the others.
///
/// Changes made while the list runs keep the meaning of the order: a component that joins after the one now
/// running is called when its turn comes, one that joins before it waits for the next run, and one that
/// leaves is not called again. Leaving is constant time (the entry is blanked); joins and blanks are folded
/// into the list before its next run.
class CallbackList {
public:
    /// `index` names this list's slot in every component (see Component::m_listSlots).
    explicit CallbackList(int index) : m_index(index) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    void Join(Component* c);
    void Leave(Component* c);
    bool Contains(const Component* c) const;

    /// Calls `fn(component)` for every listed component in order. A callback that throws is reported to
    /// `onError(component or nullptr when it is gone, exception)` and the run goes on with the next. A run
    /// nested in a run of the same list does nothing.
    template <class Fn, class OnError>
    void Run(Fn&& fn, OnError&& onError);

    /// Listed components (after folding in the changes since the last run).
    std::size_t size();

private:
    struct Key {
        int order;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return order != o.order ? order < o.order : seq < o.seq; }
    };
    /// A component that joined during a run after the running one: called at items index `pos`.
    struct Ahead {
        Key key;
        std::size_t pos;
        std::uint32_t pending;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static Key KeyOf(const Component* c);
    std::int32_t& SlotOf(const Component* c) const;
    void Integrate();
    template <class Fn>
    void RunFrom(std::size_t from, Fn& fn);
    template <class Fn>
    void RunAhead(Fn& fn);
    Component* Running() const;
    Key RunningKey() const { return m_inAhead ? m_aheadKey : m_keys[m_cursor]; }

    int m_index;
    std::vector<Component*> m_items;  // nullptr: left since the last integration
    std::vector<Key> m_keys;          // parallel to m_items; kept for blanked entries too
    std::size_t m_holes = 0;
    std::vector<Component*> m_pending;  // joined since the last integration, unordered
    std::vector<Key> m_pendingKeys;
    std::vector<Ahead> m_ahead;  // sorted by key; consumed from m_aheadNext
    std::size_t m_aheadNext = 0;
    std::size_t m_aheadAt = kNone;  // items index before which m_ahead[m_aheadNext] runs
    bool m_running = false;
    bool m_inAhead = false;
    std::size_t m_cursor = 0;
    Key m_aheadKey{};
    // Reused between integrations so a steady frame allocates nothing.
    std::vector<std::pair<Key, Component*>> m_add;
    std::vector<Component*> m_mergedItems;
    std::vector<Key> m_mergedKeys;
};

template <class Fn, class OnError>
void CallbackList::Run(Fn&& fn, OnError&& onError) {
    if (m_running) return;
    Integrate();
    m_running = true;
    // One handler around the whole loop keeps the step per component down to the call itself.
    std::size_t from = 0;
    for (;;) {
        try {
            RunFrom(from, fn);
            break;
        } catch (const std::exception& e) {
            const bool ahead = m_inAhead;
            Component* failed = Running();
            m_inAhead = false;
            onError(failed, e);
            // After a late joiner, the item it ran before still has its turn.
            from = ahead ? m_cursor : m_cursor + 1;
        }
    }
    m_ahead.clear();
    m_aheadNext = 0;
    m_aheadAt = kNone;
    m_running = false;
}

template <class Fn>
void CallbackList::RunFrom(std::size_t from, Fn& fn) {
    // Joins go to m_pending during the run, so the items neither move nor grow.
    Component* const* items = m_items.data();
    const std::size_t n = m_items.size();
    for (std::size_t i = from; i < n; ++i) {
        m_cursor = i;
        if (i >= m_aheadAt) [[unlikely]]
            RunAhead(fn);
        if (Component* c = items[i]) fn(c);
    }
    m_cursor = n;
    if (m_aheadAt != kNone) RunAhead(fn);
}

template <class Fn>
void CallbackList::RunAhead(Fn& fn) {
    while (m_aheadNext < m_ahead.size() && m_ahead[m_aheadNext].pos <= m_cursor) {
        const Ahead a = m_ahead[m_aheadNext++];
        Component* c = m_pending[a.pending];
        if (!c) continue;  // left again before its turn
        m_inAhead = true;
        m_aheadKey = a.key;
        fn(c);
        m_inAhead = false;
    }
    m_aheadAt = m_aheadNext < m_ahead.size() ? m_ahead[m_aheadNext].pos : kNone;
}

}  // namespace engine
