/*
 * Turns the two kind texts of an exclusive item into enumerators. InitData looks both up through
 * small tables and the shared Member template, and stores them together or not at all.
 */
#include "arsenal/ExclusiveDataItem.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using ItemType = TypeInfoScript::eItemType;
using ContainerType = ExclusiveItemDataManager::eExclusiveType;

/// The member named exactly, or whose value the text gives in decimal digits.
template <class T, std::size_t N>
std::optional<T> Member(std::string_view text, const std::pair<std::string_view, T> (&members)[N]) {
    // Names are tried first, with case mattering, then the whole text as a number that must be a
    // listed member's value: "GATCHA" and "1" both give GATCHA, "999" gives the container's None,
    // and "7" or "gatcha" give nothing.
    for (const auto& [name, value] : members)
        if (name == text) return value;
    int n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    // Parsing must reach the end of the text, or "1x" would pass as 1. A number too large for int
    // is refused through the error code.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    for (const auto& [name, value] : members)
        if (static_cast<int>(value) == n) return value;
    return std::nullopt;
}

std::optional<ItemType> ItemTypeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ItemType> kMembers[] = {
        {"Weapon", ItemType::Weapon},         {"Vehicle", ItemType::Vehicle},
        {"Consumable", ItemType::Consumable}, {"Currency", ItemType::Currency},
        {"TauntCard", ItemType::TauntCard},   {"Message", ItemType::Message},
        {"Energy", ItemType::Energy},         {"None", ItemType::None}};
    return Member(name, kMembers);
}

std::optional<ContainerType> ContainerTypeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ContainerType> kMembers[] = {
        {"PACKS", ContainerType::PACKS},
        {"GATCHA", ContainerType::GATCHA},
        {"EVENTS", ContainerType::EVENTS},
        {"None", ContainerType::None}};
    return Member(name, kMembers);
}

}  // namespace

bool ExclusiveDataItem::InitData() {
    const auto item = ItemTypeNamed(m_itemType);
    const auto container = ContainerTypeNamed(m_exclusiveContainerType);
    if (!item || !container) return false;
    m_itemTypeEnum = *item;
    m_exclusiveType = *container;
    return true;
}
