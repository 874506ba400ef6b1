#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/BaseDataManager.h"

class ExclusiveDataItem;

/// The exclusive weapons and aircraft, read once at start-up from the content file; kept for the run.
class ExclusiveItemDataManager : public BaseDataManager {
public:
    /// The kinds of container an exclusive item comes in.
    enum class eExclusiveType : int { PACKS = 0, GATCHA = 1, EVENTS = 2, None = 999 };
    using List = std::vector<std::shared_ptr<ExclusiveDataItem>>;

    static constexpr const char* kFileName = "ExclusiveItemData/ExclusiveItemList.xml";

    /// Absent when the file is missing or unreadable: nothing is exclusive then.
    std::optional<List> m_exclusiveItems = List();

    /// Loads the list; an entry whose kinds name no member is left out.
    void GetExclusiveItems();
    /// The first entry with that key and kind; the kind None matches any.
    std::shared_ptr<ExclusiveDataItem> GetExclusiveItemData(const std::string& key,
                                                            TypeInfoScript::eItemType kind) const;

    /// The entries of the file's text; absent when it is not such a list.
    static std::optional<List> Parse(const std::string& text);
};
