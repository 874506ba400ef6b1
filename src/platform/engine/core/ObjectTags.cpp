#include "engine/core/ObjectTags.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectNames.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::detail {
namespace {

struct TagMembers {
    std::vector<GameObject*> members;  // in no order; each member knows its slot
    std::vector<GameObject*> ordered;  // the members in walk order while `orderedAt` is the current order
    std::uint64_t orderedAt = 0;
};

// Kept by the frame loop's thread, as the world itself is.
struct TagTable {
    std::unordered_map<std::string, TagMembers, StringKeyHash, std::equal_to<>> tags;
    std::uint64_t order = 1;  // grows whenever active objects move relative to each other
};

TagTable& Table() {
    static auto* table = new TagTable();  // outlives objects freed at exit
    return *table;
}

/// Puts the members in the order of a depth-first walk of the loaded scenes: by the rank of their root
/// among all roots of the scenes in load order, then by the sibling index of each ancestor down to them.
void SortByWalk(TagMembers& entry) {
    constexpr std::uint32_t kUnlisted = std::numeric_limits<std::uint32_t>::max();
    static std::unordered_map<const GameObject*, std::uint32_t> rootRank;
    static std::vector<std::uint32_t> keys;  // each member's path: root rank, then sibling indices
    struct Slice {
        std::size_t begin, end;
        GameObject* go;
    };
    static std::vector<Slice> slices;
    static std::vector<std::uint32_t> path;
    rootRank.clear();
    keys.clear();
    slices.clear();
    for (GameObject* go : entry.members) rootRank.emplace(go->transform()->root()->gameObject(), kUnlisted);
    std::uint32_t rank = 0;
    for (auto& s : World::Get().scenes()) {
        if (!s->isLoaded || s->isAssets) continue;
        for (GameObject* r : s->roots) {
            if (auto it = rootRank.find(r); it != rootRank.end()) it->second = rank;
            ++rank;
        }
    }
    for (GameObject* go : entry.members) {
        path.clear();
        const Transform* t = go->transform();
        for (; t->parent(); t = t->parent()) {
            const auto& sib = t->parent()->children();
            path.push_back(static_cast<std::uint32_t>(std::find(sib.begin(), sib.end(), t) - sib.begin()));
        }
        const std::size_t begin = keys.size();
        keys.push_back(rootRank[t->gameObject()]);
        keys.insert(keys.end(), path.rbegin(), path.rend());
        slices.push_back({begin, keys.size(), go});
    }
    // Paths differ for distinct objects; an ancestor's path is a prefix of its descendants', so it sorts
    // first.
    std::sort(slices.begin(), slices.end(), [](const Slice& a, const Slice& b) {
        return std::lexicographical_compare(keys.begin() + a.begin, keys.begin() + a.end,
                                            keys.begin() + b.begin, keys.begin() + b.end);
    });
    entry.ordered.clear();
    for (auto& s : slices) entry.ordered.push_back(s.go);
}

}  // namespace

void ObjectTags::Join(GameObject* go) {
    auto& tags = Table().tags;
    auto it = tags.find(go->m_tag);
    if (it == tags.end()) it = tags.emplace(go->m_tag, TagMembers{}).first;
    TagMembers& entry = it->second;
    go->m_tagSlot = entry.members.size();
    entry.members.push_back(go);
    entry.orderedAt = 0;
}

void ObjectTags::Leave(GameObject* go) {
    auto& tags = Table().tags;
    auto it = tags.find(go->m_tag);
    if (it == tags.end()) return;
    auto& members = it->second.members;
    const std::size_t slot = go->m_tagSlot;
    if (slot >= members.size() || members[slot] != go) return;
    members[slot] = members.back();
    members[slot]->m_tagSlot = slot;
    members.pop_back();
    if (members.empty())
        tags.erase(it);
    else
        it->second.orderedAt = 0;
}

void ObjectTags::OrderChanged() {
    ++Table().order;
}

const std::vector<GameObject*>& ObjectTags::Tagged(std::string_view tag) {
    static const std::vector<GameObject*> none;
    auto& table = Table();
    auto it = table.tags.find(tag);
    if (it == table.tags.end()) return none;
    TagMembers& entry = it->second;
    if (entry.orderedAt != table.order) {
        SortByWalk(entry);
        entry.orderedAt = table.order;
    }
    return entry.ordered;
}

}  // namespace engine::detail
