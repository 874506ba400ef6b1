#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"

namespace Kestrune {
struct KSAppState;
}

namespace Kestrune::Events {

/// Results of the app-state storage module.
class Storage {
public:
    /// The user, the version label asked for, the state read from the reply, and the tag.
    using StateEvent = engine::Event<const std::shared_ptr<KSUser>&, const std::string&,
                                     const std::shared_ptr<KSAppState>&, const std::string&>;
    using KeysEvent = engine::Event<const std::shared_ptr<KSUser>&, const std::string&,
                                    const std::optional<std::vector<std::string>>&, const std::string&>;

    static StateEvent OnStateRetrieved;
    static FailureEvent OnStateRetrievalFailed;
    static StateEvent OnStateUpdated;
    static FailureEvent OnStateUpdateFailed;
    /// The version is the reply's when it names one; the keys are absent when the reply has none.
    static KeysEvent OnStateKeysRetrieved;
    static FailureEvent OnStateKeyRetrievalFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
