#include "core/foundations/binding/ReferenceProperty.h"

#include <charconv>

#include "core/foundations/binding/Container.h"
#include "core/foundations/binding/MemberInfoExtension.h"
#include "core/foundations/binding/Object.h"
#include "core/foundations/stringExtension.h"
#include "engine/Debug.h"

namespace RuntarEngine::ControlSystem {

Container* ReferenceProperty::container() {
    return dynamic_cast<Container*>(RuntarObject());
}

const MemberInfo* ReferenceProperty::Member() {
    if (m_attributeInfo && m_component) return m_attributeInfo;
    engine::Object* obj = RuntarObject();
    if (!obj) return nullptr;
    m_component = Extension::Object::GetComponent(obj, attributePath);
    m_attributeInfo = m_component ? Extension::Object::GetMemberInfo(obj, attributePath) : nullptr;
    return m_attributeInfo;
}

bool ReferenceProperty::isValidPath() {
    return container() != nullptr || Member() != nullptr;
}

bool ReferenceProperty::isValid() {
    return type != PrimitiveType::OBJECT || (ReferenceObject::isValid() && isValidPath());
}

BindingValue ReferenceProperty::GetValue() {
    switch (type) {
        case PrimitiveType::BOOL:
            return stringExtension::ToBool(primitiveValue);
        case PrimitiveType::INT: {
            int v = 0;
            const auto* first = primitiveValue.data();
            const auto* last = first + primitiveValue.size();
            if (first != last && *first == '+') ++first;
            auto [p, ec] = std::from_chars(first, last, v);
            if (ec != std::errc() || p != last)
                engine::Debug::LogWarning("ReferenceProperty: \"" + primitiveValue +
                                          "\" is not a whole number");
            return v;
        }
        case PrimitiveType::FLOAT:
            return stringExtension::ToFloat(primitiveValue);
        case PrimitiveType::STRING:
            return primitiveValue;
        case PrimitiveType::OBJECT:
            break;
    }
    if (Container* table = container()) return table->Get(cIndex, attributePath);
    const MemberInfo* member = Member();
    if (!member) return {};
    return MemberInfoExtension::GetValue(*member, BindingValue(m_component.get()));
}

BindingValue ReferenceProperty::Value() {
    if (!m_object) m_object = GetValue();
    return *m_object;
}

void ReferenceProperty::SetValue(const BindingValue& value) {
    if (const MemberInfo* member = Member())
        MemberInfoExtension::SetValue(*member, BindingValue(m_component.get()), value);
}

bool ReferenceProperty::hasUpdated() {
    BindingValue now = GetValue();
    if (!now.present() || (m_object && *m_object == now)) return false;
    m_object = std::move(now);
    return true;
}

}  // namespace RuntarEngine::ControlSystem
