#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// One watched condition of a Poller.
class IPoll {
public:
    virtual ~IPoll() = default;
    virtual void Run() = 0;
};

template <class T>
struct PollIsNullable : std::false_type {};
template <class T>
struct PollIsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct PollIsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct PollIsNullable<T*> : std::true_type {};

/// A condition of type S computed on the watched object C. Nullable states (pointers, shared records,
/// optionals) are compared by value, and an absent state is never a change.
template <class C, class S>
class Poll : public IPoll {
public:
    Poll(C watched, std::function<S(C)> pred, std::function<void()> cb, std::function<void(S)> cbState)
        : predicate(std::move(pred)),
          callback(std::move(cb)),
          callbackState(std::move(cbState)),
          component(std::move(watched)),
          preValue(predicate(component)) {}

    void Run() override {
        S value = predicate(component);
        if constexpr (PollIsNullable<S>::value) {
            if (!value) return;
            if (preValue && *value == *preValue) return;
        } else {
            if (value == preValue) return;
        }
        preValue = value;
        if (callback) callback();
        if (callbackState) callbackState(value);
    }

    std::function<S(C)> predicate;
    std::function<void()> callback;
    std::function<void(S)> callbackState;
    C component;
    S preValue;
};
