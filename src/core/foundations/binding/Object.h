#pragma once
#include <string>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/MemberInfo.h"
#include "engine/core/Object.h"

class BindableType;

namespace RuntarEngine::Extension {

/// Member paths on engine objects: "Component/member" on a scene object, "/member" (or "any/member") on
/// any other object.
class Object {
public:
    /// On a scene object, its component whose type is named by the path's first part; otherwise `obj`.
    static engine::Object* GetComponent(engine::Object* obj, const std::string& path);
    /// The field named by the path's second part on `GetComponent(obj, path)`, else the property of that
    /// name; empty when the path has fewer than two parts or the object's class has no such member.
    static const MemberInfo* GetMemberInfo(engine::Object* obj, const std::string& path);
    /// The registered class of an engine object, or of the nearest registered base of its type.
    static const BindableType* BindableTypeOf(const engine::Object* obj);
};

}  // namespace RuntarEngine::Extension
