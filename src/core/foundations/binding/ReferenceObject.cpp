#include "core/foundations/binding/ReferenceObject.h"

#include "core/foundations/UtilityClass.h"
#include "engine/core/GameObject.h"

namespace RuntarEngine::ControlSystem {

const std::vector<ReferenceObject::Lookup>& ReferenceObject::GetObject() {
    static const std::vector<Lookup> lookups{
        [](const std::string& path) -> engine::Object* { return GeneralUtils::UtilityClass::Load(path); },
        [](const std::string& path) -> engine::Object* { return engine::GameObject::Find(path); }};
    return lookups;
}

engine::Object* ReferenceObject::RuntarObject() {
    if (runtarObject) return runtarObject.get();
    runtarObject = lazyLoad ? GetObject()[fromResource ? 0 : 1](m_ObjectPath) : m_Object.get();
    return runtarObject.get();
}

}  // namespace RuntarEngine::ControlSystem
