#include "engine/core/ProcessRun.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void ProcessRun::Add(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ProcessRun::Begin() {
    // A reset may touch a module not used before, whose first use registers its own reset.
    for (size_t i = 0; i < Resets().size(); ++i) {
        auto reset = Resets()[i];
        reset();
    }
}

}  // namespace engine
