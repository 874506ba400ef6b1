#pragma once
#include <mutex>
#include <utility>

namespace engine::detail {

/// The settings behind a static facade (Application, Screen), read and written under one lock; never
/// destroyed, so other statics can still use them at exit.
template <class State>
class LockedState {
public:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static State& Get() {
        static State* state = new State;
        return *state;
    }
    template <class T>
    static T Read(T State::*field) {
        std::lock_guard lock(Mutex());
        return Get().*field;
    }
    template <class T>
    static void Write(T State::*field, T value) {
        std::lock_guard lock(Mutex());
        Get().*field = std::move(value);
    }
};

/// One field of a facade's settings under their lock; the settings type comes from the member pointer.
template <class State, class T>
T Read(T State::*field) {
    return LockedState<State>::Read(field);
}
template <class State, class T>
void Write(T State::*field, T value) {
    LockedState<State>::Write(field, std::move(value));
}

}  // namespace engine::detail
