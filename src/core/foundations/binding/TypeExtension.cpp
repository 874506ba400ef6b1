#include "core/foundations/binding/TypeExtension.h"

#include <map>
#include <mutex>

#include "core/foundations/binding/BindableType.h"

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, const BindableType*, std::less<>> byName;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void TypeExtension::Register(const std::string& typeName, const BindableType* type) {
    std::lock_guard guard(R().lock);
    R().byName[typeName] = type;
}

const BindableType* TypeExtension::GetType(const std::string& typeName) {
    for (const BindableType* primitive :
         {&BindableType::Bool(), &BindableType::Int(), &BindableType::Float(), &BindableType::String(),
          &BindableType::Vector3(), &BindableType::Color()})
        if (primitive->name == typeName) return primitive;
    std::lock_guard guard(R().lock);
    auto it = R().byName.find(typeName);
    return it == R().byName.end() ? nullptr : it->second;
}

const BindableType* TypeExtension::GetGenericType(const std::string& typeName) {
    const BindableType* element = GetType(typeName);
    return element ? BindableType::ListOf(element) : nullptr;
}
