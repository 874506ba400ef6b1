#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/KSManager.h"
#include "services/standin/FakeBackend.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"

namespace backendtest {

/// What a handler saw: the event's name, the error (for failures) and the tag.
struct Heard {
    std::string event;
    Kestrune::KSException error;
    std::string tag;
};

/// A fresh engine, a fake backend on loopback and a configured KSManager pointed at it.
class BackendTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames until `done` holds (bounded; the wait is for loopback I/O).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000);
    /// Runs frames until `n` events were heard.
    bool HeardAtLeast(std::size_t n) {
        return FramesUntil([&] { return heard.size() >= n; });
    }

    /// Records every raise of a failure event under `name`; unsubscribed in TearDown.
    void ListenFailure(Kestrune::Events::FailureEvent& event, const std::string& name);
    /// Records every raise of any event under `name`, with the tag as the last argument.
    template <class... P>
    void Listen(engine::Event<P...>& event, const std::string& name,
                std::function<void(P...)> also = nullptr) {
        m_events.Listen(event, name, std::move(also));
    }
    /// Listens to the four global errors.
    void ListenGlobal();
    std::vector<std::string> HeardNames() const { return m_events.Names(); }

private:
    testsupport::EventRecorder<Heard> m_events;

protected:
    services::standin::FakeBackend fake;
    Kestrune::KSManager* manager = nullptr;
    std::vector<Heard>& heard = m_events.heard;
};

}  // namespace backendtest
