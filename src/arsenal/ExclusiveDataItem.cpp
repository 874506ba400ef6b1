#include "arsenal/ExclusiveDataItem.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

using ItemType = TypeInfoScript::eItemType;
using ContainerType = ExclusiveItemDataManager::eExclusiveType;

std::optional<ItemType> ItemTypeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ItemType> kMembers[] = {
        {"Weapon", ItemType::Weapon},         {"Vehicle", ItemType::Vehicle},
        {"Consumable", ItemType::Consumable}, {"Currency", ItemType::Currency},
        {"TauntCard", ItemType::TauntCard},   {"Message", ItemType::Message},
        {"Energy", ItemType::Energy},         {"None", ItemType::None}};
    for (const auto& [member, value] : kMembers)
        if (member == name) return value;
    return std::nullopt;
}

std::optional<ContainerType> ContainerTypeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, ContainerType> kMembers[] = {
        {"PACKS", ContainerType::PACKS},
        {"GATCHA", ContainerType::GATCHA},
        {"EVENTS", ContainerType::EVENTS},
        {"None", ContainerType::None}};
    for (const auto& [member, value] : kMembers)
        if (member == name) return value;
    return std::nullopt;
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
