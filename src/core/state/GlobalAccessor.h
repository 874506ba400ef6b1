#pragma once
#include <memory>

#include "core/state/GlobalContainer.h"

namespace Global {

class GlobalAccessor {
public:
    /// The container, made first when there is none.
    static std::shared_ptr<GlobalContainer> Self();
    static void Init();
    /// Forgets the container; the next Self makes a new one.
    static void Clean();

private:
    static std::shared_ptr<GlobalContainer> container;
};

}  // namespace Global
