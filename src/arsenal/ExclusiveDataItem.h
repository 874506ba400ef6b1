#pragma once
#include <string>

#include "arsenal/ExclusiveItemDataManager.h"
#include "core/foundations/TypeInfoScript.h"

/// One exclusive item as a content file lists it: texts as read, enumerations derived by `InitData`.
class ExclusiveDataItem {
public:
    virtual ~ExclusiveDataItem() = default;

    std::string m_itemKey;
    std::string m_itemType;
    std::string m_exclusiveContainerType;
    std::string m_containerKey;
    TypeInfoScript::eItemType m_itemTypeEnum = TypeInfoScript::eItemType::Weapon;
    ExclusiveItemDataManager::eExclusiveType m_exclusiveType =
        ExclusiveItemDataManager::eExclusiveType::PACKS;

    /// Sets both enumerations from the exact member names in `m_itemType` and `m_exclusiveContainerType`;
    /// false (enumerations unchanged) when either text names no member.
    virtual bool InitData();
};
