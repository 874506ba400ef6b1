#include "core/foundations/binding/ReferenceIterator.h"

#include "core/foundations/binding/Container.h"

namespace RuntarEngine::ControlSystem {

int ReferenceIterator::Count() {
    if (Container* table = container()) return table->Count();
    const BindingValue value = Value();
    const auto* list = value.list();
    return list ? static_cast<int>(list->size()) : 0;
}

void ReferenceIterator::ForEachItem(const std::function<void(const BindingValue&)>& action) {
    if (Container* table = container()) {
        for (int row = 0; row < table->Count(); ++row) action(BindingValue(row));
        return;
    }
    const BindingValue value = Value();
    if (const auto* list = value.list())
        for (const auto& element : *list) action(element);
}

}  // namespace RuntarEngine::ControlSystem
