#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace engine {

class Behaviour;
class Object;
class AsyncOperation;
struct RoutineState;

/// Handle of a started routine; empty when it could not start. Compare, stop, or await it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    explicit operator bool() const { return m_state != nullptr; }
    bool IsDone() const;
    const std::shared_ptr<RoutineState>& state() const { return m_state; }
    bool operator==(const Coroutine& o) const { return m_state == o.m_state; }

    bool await_ready() const noexcept;
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> m_state;
};

/// A routine: a C++20 coroutine run by the engine on a host behaviour, resumed by what it awaits.
///   engine::Routine Blink() { while (true) { co_await engine::WaitForSeconds(0.5f); Toggle(); } }
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;  // set when started
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine frame to whoever runs it.
    Handle Release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Awaiting a routine runs it as a nested step: the caller resumes when it ends.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    Handle m_handle;
};

struct WaitSeconds {
    double until;
    bool realtime;
    long long afterFrame;
};
struct WaitFrames {
    long long afterFrame;
};
struct WaitFixed {
    long long afterStep;
};
struct WaitEndOfFrame {
    long long frame;
};
struct WaitPredicate {
    std::function<bool()> pred;
    bool until;  // true: resume when pred() holds; false: while it holds, keep waiting
    long long afterFrame;
};
struct WaitAsync {
    std::shared_ptr<AsyncOperation> op;
};
struct WaitChild {
    std::shared_ptr<RoutineState> child;
};
using RoutineWait = std::variant<std::monostate, WaitSeconds, WaitFrames, WaitFixed, WaitEndOfFrame,
                                 WaitPredicate, WaitAsync, WaitChild>;

/// Engine-side state of a started routine.
struct RoutineState {
    Routine::Handle handle;
    Behaviour* host = nullptr;
    std::string name;  // set when started by method name
    RoutineWait wait;
    std::weak_ptr<RoutineState> parent;  // the routine awaiting this one
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    ~RoutineState();
};

namespace detail {
void SuspendOn(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait);
void RequireRoutine(bool isRoutine);
}  // namespace detail

template <class P>
bool Coroutine::await_suspend(std::coroutine_handle<P> h) {
    static_assert(std::is_same_v<P, Routine::promise_type>,
                  "engine waits are awaited inside engine::Routine");
    detail::SuspendOn(h, WaitChild{m_state});
    return true;
}

/// Waits `seconds` of scaled game time (never resumes in the frame it began).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after the frame callbacks.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the condition no longer holds.
struct WaitWhile {
    std::function<bool()> pred;
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Resumes when the operation is done.
struct WaitFor {
    std::shared_ptr<AsyncOperation> op;
    explicit WaitFor(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
