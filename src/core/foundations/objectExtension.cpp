/*
 * Finds a member of a bindable value by name or path and reads it. GetValue first settles on a
 * pair, the member and the target that owns it, and then reads through MemberInfoExtension.
 */
#include "core/foundations/objectExtension.h"

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/MemberInfoExtension.h"
#include "core/foundations/binding/Object.h"
#include "core/foundations/stringExtension.h"

const MemberInfo* objectExtension::GetMemberInfo(const BindingValue& obj, const std::string& name) {
    const BindableType* type = nullptr;
    if (const auto* r = obj.record())
        type = r->type;
    else if (auto* o = obj.object())
        type = RuntarEngine::Extension::Object::BindableTypeOf(o);
    if (!type) return nullptr;
    // Fields come first, so a field hides a property of the same name.
    if (const MemberInfo* field = type->FindField(name)) return field;
    return type->FindProperty(name);
}

BindingValue objectExtension::GetValue(const BindingValue& obj, const std::string& path,
                                       const BindingValue& fallback) {
    if (!obj.present()) return fallback;
    const MemberInfo* member = nullptr;
    BindingValue target = obj;
    if (path.find('/') == std::string::npos) {
        member = GetMemberInfo(obj, path);
        // An element held through an interface: the member of its own class.
        if (const auto* r = obj.record(); !member && r) {
            // The target changes together with the member, because the value must be read from the
            // same view of the record in which the member was found.
            target = BindingValue(BindableType::AsItsOwnClass(*r));
            member = GetMemberInfo(target, path);
        }
    } else if (auto* o = obj.object()) {
        target = BindingValue(RuntarEngine::Extension::Object::GetComponent(o, path));
        member = RuntarEngine::Extension::Object::GetMemberInfo(o, path);
    } else {
        // For a record the first path part is skipped and the second is looked up on the record
        // itself: "a/b" reads member "b".
        member = GetMemberInfo(obj, stringExtension::GetComponent(path, 1));
    }
    if (!member) return fallback;
    BindingValue value = MemberInfoExtension::GetValue(*member, target);
    // A member that exists but holds no value gives the fallback too.
    return value.present() ? value : fallback;
}
