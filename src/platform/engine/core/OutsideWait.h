#pragma once

namespace engine {

/// Held by a worker counted as `MonotonicClock::Work` while it waits on an outside reply: it is not counted
/// meanwhile, so a run settling its workers between clock steps never waits out a silent server's time-out.
/// Does nothing on a thread that runs no counted work.
class OutsideWait {
public:
    OutsideWait();
    ~OutsideWait();
    OutsideWait(const OutsideWait&) = delete;
    OutsideWait& operator=(const OutsideWait&) = delete;

private:
    bool m_counted;
};

}  // namespace engine
