#include "core/foundations/binding/Object.h"

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/TypeExtension.h"
#include "core/foundations/stringExtension.h"
#include "engine/content/DataAsset.h"
#include "engine/core/GameObject.h"

namespace RuntarEngine::Extension {

engine::Object* Object::GetComponent(engine::Object* obj, const std::string& path) {
    auto* go = dynamic_cast<engine::GameObject*>(obj);
    if (!go) return obj;
    return go->GetComponent(stringExtension::GetComponent(path, 0));
}

const BindableType* Object::BindableTypeOf(const engine::Object* obj) {
    const engine::TypeInfo* info = nullptr;
    if (auto* c = dynamic_cast<const engine::Component*>(obj))
        info = &c->typeInfo();
    else if (auto* so = dynamic_cast<const engine::DataAsset*>(obj))
        info = so->typeInfo();
    for (; info; info = info->base)
        if (const BindableType* t = TypeExtension::GetType(info->name)) return t;
    return nullptr;
}

const MemberInfo* Object::GetMemberInfo(engine::Object* obj, const std::string& path) {
    if (path.find('/') == std::string::npos) return nullptr;
    const BindableType* type = BindableTypeOf(GetComponent(obj, path));
    if (!type) return nullptr;
    const std::string member = stringExtension::GetComponent(path, 1);
    if (const MemberInfo* field = type->FindField(member)) return field;
    return type->FindProperty(member);
}

}  // namespace RuntarEngine::Extension
