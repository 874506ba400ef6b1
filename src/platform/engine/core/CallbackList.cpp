/*
 * Keeps a sorted run list that stays fixed in size while it runs. Join puts newcomers in
 * m_pending, and Leave blanks entries in place. Integrate later merges both changes into m_items
 * and m_keys, which must stay parallel. Each component stores its own slot in the list, so finding
 * it needs no search, but every move of an entry must update that slot.
 */
#include "engine/core/CallbackList.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

// A component's slot in a list: >= 0 an index in m_items, <= -2 an index in m_pending (-2 - slot), -1 none.
namespace {
constexpr std::int32_t kUnlisted = -1;
// Pending index 0 becomes slot -2 and index 3 becomes -5; PendingIndex turns -5 back into 3.
// Starting at -2 keeps -1 free for kUnlisted.
std::int32_t PendingSlot(std::size_t i) {
    return -2 - static_cast<std::int32_t>(i);
}
std::size_t PendingIndex(std::int32_t slot) {
    return static_cast<std::size_t>(-2 - slot);
}
}  // namespace

CallbackList::Key CallbackList::KeyOf(const Component* c) {
    return {c->typeInfo().executionOrder, c->m_seq};
}

std::int32_t& CallbackList::SlotOf(const Component* c) const {
    return const_cast<Component*>(c)->m_listSlots[m_index];
}

Component* CallbackList::Running() const {
    // RunAhead has already stepped past the entry it is calling, hence the - 1. The result is null
    // if that component left during its own callback.
    if (m_inAhead) return m_aheadNext > 0 ? m_pending[m_ahead[m_aheadNext - 1].pending] : nullptr;
    return m_cursor < m_items.size() ? m_items[m_cursor] : nullptr;
}

bool CallbackList::Contains(const Component* c) const {
    return SlotOf(c) != kUnlisted;
}

void CallbackList::Join(Component* c) {
    std::int32_t& slot = SlotOf(c);
    if (slot != kUnlisted) return;
    const Key key = KeyOf(c);
    const std::size_t p = m_pending.size();
    m_pending.push_back(c);
    m_pendingKeys.push_back(key);
    slot = PendingSlot(p);
    if (!m_running || !(RunningKey() < key)) return;  // not running, or its turn has passed: the next run
    // With orders 10, 20, 30 listed and 10 running, a newcomer of order 20 with a later seq gets
    // pos 2 and runs just before 30.
    const std::size_t pos =
        static_cast<std::size_t>(std::lower_bound(m_keys.begin(), m_keys.end(), key) - m_keys.begin());
    // The search starts at m_aheadNext because entries before it have been consumed.
    const auto at =
        std::upper_bound(m_ahead.begin() + static_cast<std::ptrdiff_t>(m_aheadNext), m_ahead.end(), key,
                         [](const Key& k, const Ahead& a) { return k < a.key; });
    m_ahead.insert(at, Ahead{key, pos, static_cast<std::uint32_t>(p)});
    // The newcomer may now be the first one waiting, so the trigger index is read again.
    m_aheadAt = m_ahead[m_aheadNext].pos;
}

void CallbackList::Leave(Component* c) {
    std::int32_t& slot = SlotOf(c);
    if (slot >= 0) {
        // The key stays in m_keys, so Join can still binary-search the array.
        m_items[static_cast<std::size_t>(slot)] = nullptr;
        ++m_holes;
    } else if (slot != kUnlisted) {
        m_pending[PendingIndex(slot)] = nullptr;
    }
    slot = kUnlisted;
}

std::size_t CallbackList::size() {
    // Integrating during a run would move the items being walked, so joins made in that run are
    // not counted yet.
    if (!m_running) Integrate();
    return m_items.size() - m_holes;
}

void CallbackList::Integrate() {
    // A few blanks cost less to step over than a rewrite of the list.
    if (m_pending.empty() && m_holes * 16 <= m_items.size()) return;
    m_add.clear();
    for (std::size_t i = 0; i < m_pending.size(); ++i)
        if (m_pending[i]) m_add.emplace_back(m_pendingKeys[i], m_pending[i]);
    m_pending.clear();
    m_pendingKeys.clear();
    std::sort(m_add.begin(), m_add.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    if (m_holes == 0 && (m_add.empty() || m_keys.empty() || m_keys.back() < m_add.front().first)) {
        // The common case: newcomers come after everything listed.
        for (auto& [key, c] : m_add) {
            SlotOf(c) = static_cast<std::int32_t>(m_items.size());
            m_items.push_back(c);
            m_keys.push_back(key);
        }
        return;
    }
    m_mergedItems.clear();
    m_mergedKeys.clear();
    m_mergedItems.reserve(m_items.size() - m_holes + m_add.size());
    m_mergedKeys.reserve(m_mergedItems.capacity());
    auto put = [&](Component* c, const Key& key) {
        SlotOf(c) = static_cast<std::int32_t>(m_mergedItems.size());
        m_mergedItems.push_back(c);
        m_mergedKeys.push_back(key);
    };
    std::size_t a = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i]) continue;
        while (a < m_add.size() && m_add[a].first < m_keys[i]) {
            put(m_add[a].second, m_add[a].first);
            ++a;
        }
        put(m_items[i], m_keys[i]);
    }
    for (; a < m_add.size(); ++a) put(m_add[a].second, m_add[a].first);
    // Swapping keeps the old buffers' capacity for the next merge.
    m_items.swap(m_mergedItems);
    m_keys.swap(m_mergedKeys);
    m_holes = 0;
}

}  // namespace engine
