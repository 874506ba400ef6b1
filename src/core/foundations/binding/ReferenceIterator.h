#pragma once
#include <functional>
#include <optional>

#include "core/foundations/binding/ReferenceProperty.h"

namespace RuntarEngine::ControlSystem {

/// A walkable collection: the rows of a referenced table asset, or the elements of a list member.
class ReferenceIterator : public ReferenceProperty {
public:
    ReferenceProperty objectIndex;
    std::optional<BindingValue> m_cached;

    /// The table's row count, or the list's element count (0 when the value is no list).
    int Count();
    /// Calls `action` with each row number of a table, or each element of the list, in order.
    void ForEachItem(const std::function<void(const BindingValue&)>& action);

    static auto ContentFields() {
        return std::tuple_cat(ReferenceProperty::ContentFields(),
                              std::make_tuple(std::pair{"objectIndex", &ReferenceIterator::objectIndex}));
    }
};

}  // namespace RuntarEngine::ControlSystem
