#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// The components of one type in the order they were attached, for lookups that run every frame: a type
/// adds itself when attached, and an entry whose component was destroyed drops out at the next lookup.
/// Answers match a search of the loaded scenes, which a lookup falls back to when several entries qualify
/// (only the search knows the scene order).
template <class T>
class AttachedList {
public:
    void Add(T* component) {
        const bool listed = std::any_of(m_entries.begin(), m_entries.end(),
                                        [component](const Entry& e) { return e.component == component; });
        if (!listed) m_entries.push_back({component, component->lifeToken()});
    }

    /// Whether any T is on an active object.
    bool AnyActive() {
        Prune();
        return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) {
            return e.component->gameObject() && e.component->gameObject()->activeInHierarchy();
        });
    }

    /// The first T on an active object, as `FindObjectOfType<T>()` gives it.
    T* FirstActive() {
        return First([](T* c) { return c->gameObject()->activeInHierarchy(); },
                     [] { return FindObjectOfType<T>(); });
    }

    /// The first T that is active and enabled, as the first such entry of `FindObjectsOfType<T>()`.
    T* FirstActiveAndEnabled() {
        return First([](T* c) { return c->isActiveAndEnabled(); },
                     [] {
                         for (T* c : FindObjectsOfType<T>(false))
                             if (c->isActiveAndEnabled()) return c;
                         return static_cast<T*>(nullptr);
                     });
    }

private:
    struct Entry {
        T* component;
        std::shared_ptr<LifeToken> life;
    };

    void Prune() {
        std::erase_if(m_entries, [](const Entry& e) { return !e.life->alive; });
    }

    template <class Qualifies, class Search>
    T* First(const Qualifies& qualifies, const Search& search) {
        Prune();
        T* found = nullptr;
        for (const Entry& e : m_entries) {
            if (!e.component->gameObject() || !qualifies(e.component)) continue;
            if (found) return search();
            found = e.component;
        }
        return found;
    }

    std::vector<Entry> m_entries;
};

}  // namespace engine
