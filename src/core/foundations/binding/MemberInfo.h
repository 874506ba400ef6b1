#pragma once
#include <functional>
#include <string>

#include "core/foundations/binding/BindingValue.h"

class BindableType;

/// One bindable field or property of a class: its type, and how to read it from an object and write it on
/// one. The object is an engine object or a bindable object held in a `BindingValue`.
struct MemberInfo {
    enum class Kind { Field, Property };

    std::string name;
    Kind kind = Kind::Field;
    const BindableType* type = nullptr;
    /// The member's value on `target`; empty when `target` is not an object of the member's class.
    std::function<BindingValue(const BindingValue& target)> get;
    /// Writes a value of the member's type; false when `target` does not fit or the value is of another
    /// type. Empty for a read-only property.
    std::function<bool(const BindingValue& target, const BindingValue& value)> set;
};
