/*
 * Connects coroutines to the World, which runs them: an awaited wait becomes a RoutineWait record,
 * handed over with the suspended handle. Time waits store the reading to reach, while frame and
 * physics waits store counter values to compare with. It also settles who destroys a coroutine
 * frame, and runs the callbacks of finished asynchronous operations.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        // Emptying the source leaves one owner, so the frame is not destroyed twice.
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::await_suspend(Handle caller) {
    // Ownership of the nested frame moves to the World; a false result resumes the caller at once.
    return World::Get().StartChild(caller, std::move(*this));
}

RoutineState::~RoutineState() {
    if (handle) {
        handle.promise().state.reset();
        handle.destroy();
    }
}

bool Coroutine::IsDone() const {
    // An empty handle counts as done, so awaiting a routine that could not start does not suspend.
    return !m_state || m_state->done;
}
bool Coroutine::await_ready() const noexcept {
    return !m_state || m_state->done;
}

namespace detail {
void SuspendOn(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait) {
    World::Get().Suspend(h, std::move(wait));
}
}  // namespace detail

namespace {
long long Frame() {
    return World::Get().time().frameCount;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // At time 10.0, a wait of 0.5 stores 10.5; the frame number goes along so that even a zero
    // wait can be kept from ending in the frame it began.
    detail::SuspendOn(h, WaitSeconds{World::Get().time().time + seconds, false, Frame()});
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitSeconds{World::Get().time().realtime + seconds, true, Frame()});
}
void NextFrame::await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitFrames{Frame()});
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    detail::SuspendOn(h, WaitFixed{World::Get().time().fixedStepCount});
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    // Outside a frame (or after its end) this waits for the next frame's end.
    World& w = World::Get();
    detail::SuspendOn(h, WaitEndOfFrame{w.inFrame() ? Frame() : Frame() + 1});
}
void WaitUntil::await_suspend(Routine::Handle h) {
    detail::SuspendOn(h, WaitPredicate{std::move(pred), true, Frame()});
}
void WaitWhile::await_suspend(Routine::Handle h) {
    detail::SuspendOn(h, WaitPredicate{std::move(pred), false, Frame()});
}
bool WaitFor::await_ready() const noexcept {
    // A null operation counts as done, so `await_suspend` is not reached with one.
    return !op || op->isDone();
}
void WaitFor::await_suspend(Routine::Handle h) {
    detail::SuspendOn(h, WaitAsync{std::move(op)});
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (m_done)
        fn(*this);
    else
        m_completed.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (m_done) return;
    m_done = true;
    m_progress = 1.0f;
    // With the done flag already set and the list moved out, a callback that registers another has
    // it run at once instead of growing the list being walked.
    auto callbacks = std::move(m_completed);
    for (auto& fn : callbacks) fn(*this);
}

}  // namespace engine
