#pragma once
#include "engine/core/Component.h"

namespace engine {

/// `ComponentAs<T>` for tests run for every rect or renderer of a pass: T's type record is looked up once
/// and kept, where each ComponentAs call asks for it again.
template <class T>
T* ComponentAsOnce(Component* c) {
    static const TypeInfo& record = TypeInfo::Of<T>();
    if (!c || !c->typeInfo().IsKindOf(record, &detail::ConvertsTo<T>, *c)) return nullptr;
    if constexpr (requires(Component * p) { static_cast<T*>(p); })
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

}  // namespace engine
