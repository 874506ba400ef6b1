#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace services::detail {

/// The state of a phone SDK's desktop stand-in: made on first use, put back by `Reset` whenever the world
/// resets, and handed to one call at a time under its own `mutex`, as `Locked([](State& s) { ... })`.
template <class State, void (*Reset)()>
struct SdkState {
    static State& Get() {
        static State s;
        static const engine::WorldHook hook(engine::World::Phase::Reset, [] { Reset(); });
        return s;
    }
    template <class F>
    auto operator()(F&& f) const {
        auto& s = Get();
        std::lock_guard lock(s.mutex);
        return f(s);
    }
};

/// How many of a stand-in's recorded calls start with `prefix`.
inline int CountWithPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace services::detail
