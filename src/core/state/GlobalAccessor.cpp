#include "core/state/GlobalAccessor.h"

namespace Global {

std::shared_ptr<GlobalContainer> GlobalAccessor::container;

std::shared_ptr<GlobalContainer> GlobalAccessor::Self() {
    if (!container) Init();
    return container;
}

void GlobalAccessor::Init() {
    container = std::make_shared<GlobalContainer>();
}

void GlobalAccessor::Clean() {
    container.reset();
}

}  // namespace Global
