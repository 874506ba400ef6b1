#pragma once
#include <optional>
#include <string>
#include <tuple>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/MemberInfo.h"
#include "core/foundations/binding/PrimitiveType.h"
#include "core/foundations/binding/ReferenceObject.h"

class Container;

namespace RuntarEngine::ControlSystem {

/// One member of a referenced object (by member path), one cell of a referenced table asset (column title
/// and row), or a constant.
class ReferenceProperty : public ReferenceObject {
public:
    std::string attributePath;
    std::string primitiveValue;
    PrimitiveType type = PrimitiveType::OBJECT;
    engine::Ref<engine::Object> m_component;
    const MemberInfo* m_attributeInfo = nullptr;
    int cIndex = 0;
    /// The last value read; empty until the first read.
    std::optional<BindingValue> m_object;

    /// (The referenced object is valid and so is the path) or this is a constant.
    bool isValid();
    /// The member at `attributePath` exists on the referenced object, or that object is a table asset.
    bool isValidPath();
    /// The cached value, read on first use.
    BindingValue Value();
    /// Writes into the member when it exists (converted to its type where needed).
    void SetValue(const BindingValue& value);
    /// The current value: the constant, the table cell, or the member's value on its component.
    BindingValue GetValue();
    /// Reads afresh; true, replacing the cache, when the value is present and differs from the cached one.
    bool hasUpdated();

    /// The referenced object as a table asset, or nullptr.
    Container* container();
    /// The member, resolved and cached on first use; nullptr when the path names none.
    const MemberInfo* Member();

    static auto ContentFields() {
        using P = ReferenceProperty;
        return std::tuple_cat(ReferenceObject::ContentFields(),
                              std::make_tuple(std::pair{"attributePath", &P::attributePath},
                                              std::pair{"primitiveValue", &P::primitiveValue},
                                              std::pair{"type", &P::type}, std::pair{"cIndex", &P::cIndex}));
    }
};

}  // namespace RuntarEngine::ControlSystem
