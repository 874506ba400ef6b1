#pragma once
#include <string>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/MemberInfo.h"
#include "engine/core/GameObject.h"

/// The member a binding record writes: found by member path on the record's own scene object.
struct BindingTarget {
    BindingValue component;
    const MemberInfo* member = nullptr;

    static BindingTarget On(engine::GameObject* go, const std::string& attributePath);
    explicit operator bool() const { return member != nullptr && component.present(); }
    BindingValue Get() const;
    bool Set(const BindingValue& value) const;
};

/// Sends `message` to every component of `target` that has a method of that name, with `parameter` as
/// its text argument when it is not empty; a target without one is no error.
void SendBindingMessage(engine::GameObject* target, const std::string& message, const std::string& parameter);

/// The two texts are equal ignoring letter case.
bool BindingTextsMatch(const std::string& a, const std::string& b);
