#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/persistence/Poll.h"

/// Watches conditions and calls back when one's value changes between two polls.
class Poller {
public:
    /// Registers a condition (evaluated once now, without calling back); returns the poller for chaining.
    template <class C, class S>
    Poller& Add(C watched, std::function<S(C)> predicate, std::function<void()> callback = {},
                std::function<void(S)> callbackState = {}) {
        polls.push_back(std::make_unique<::Poll<C, S>>(std::move(watched), std::move(predicate),
                                                       std::move(callback), std::move(callbackState)));
        return *this;
    }
    /// Polls every condition in registration order.
    void Poll() {
        for (auto& p : polls) p->Run();
    }

    std::vector<std::unique_ptr<IPoll>> polls;
};
