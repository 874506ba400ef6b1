#pragma once
#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/MemberInfo.h"

/// Reading and writing bindable members.
class MemberInfoExtension {
public:
    static const BindableType* GetMemberType(const MemberInfo& member) { return member.type; }
    /// The member's value on `target`; empty when `target` is empty.
    static BindingValue GetValue(const MemberInfo& member, const BindingValue& target);
    /// Writes a present `value` into the member, first converted to the member's type when it is of another
    /// (number and text conversions). False, with nothing written, when it cannot be held.
    static bool SetValue(const MemberInfo& member, const BindingValue& target, const BindingValue& value);
    /// `value` as a value of `type`: numbers, truth values and texts convert into each other (texts in the
    /// invariant form), texts into 3-vectors and colours; anything else only to its own type. Empty when it
    /// does not convert.
    static BindingValue Convert(const BindingValue& value, const BindableType& type);
};
