#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// The loaded resources held in memory now, each once, in path order; one dropped by
/// `Resources::UnloadAsset` is no longer among them until it is loaded again.
std::vector<Object*> HeldResources();

template <class T>
std::vector<T*> HeldResources() {
    std::vector<T*> out;
    for (auto* o : HeldResources())
        if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
    return out;
}

}  // namespace engine
