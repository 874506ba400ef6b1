#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/KSException.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "services/standin/FakeBackend.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"

namespace onlinetest {

/// A backend user record named `name`, as the fake's replies carry one.
inline std::shared_ptr<Kestrune::KSUser> BackendUser(const std::string& name) {
    auto u = Kestrune::KSUser::Make("username", name);
    u->_attribs.Set("username", name);
    return u;
}

/// A fresh engine, the fake backend on loopback and the online layer's settings pointed at it. The layer
/// itself is started by the test (`StartLayer`), which runs frames until its clock is known.
class OnlineTest : public testsupport::EngineTest {
protected:
    using Layer = KV_Async::KV_AsyncMultiplayer;

    void SetUp() override;
    void TearDown() override;

    /// Runs frames until `done` holds (bounded; the wait is for loopback I/O, not game time).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000);
    /// Creates the layer and runs frames until its first clock reply arrived.
    Layer& StartLayer();
    /// Starts the layer and logs the fake's user in, running frames until the login was answered.
    Layer& LoggedIn(const std::string& user = "pilot");
    /// Runs a frame (what the game sends at a frame's end goes out), then frames until the fake has answered
    /// every request sent so far and the layer's count is back.
    void Settle();

    /// Records every raise of the event under `name` (the tag is the last text argument).
    template <class... P>
    void Listen(engine::Event<P...>& event, const std::string& name) {
        m_events.Listen(event, name);
    }
    /// Subscribes a callable for the test's duration.
    template <class... P, class F>
    void On(engine::Event<P...>& event, F fn) {
        m_events.On(event, std::move(fn));
    }
    std::vector<std::string> HeardNames() const { return m_events.Names(); }
    int HeardCount(const std::string& name) const { return m_events.Count(name); }
    /// The fake's requests as "METHOD path".
    std::vector<std::string> Paths() const;
    /// The values of the request's fields named `name`.
    static std::vector<std::string> Field(const services::standin::FakeBackend::Request& r,
                                          const std::string& name);

    struct Heard {
        std::string event;
        std::string tag;
    };

private:
    testsupport::EventRecorder<Heard> m_events;

protected:
    services::standin::FakeBackend fake;
    std::vector<Heard>& heard = m_events.heard;
};

}  // namespace onlinetest
