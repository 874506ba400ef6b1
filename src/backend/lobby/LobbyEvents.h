/*
 * Declares the events that report the outcome of the two opponent searches. Success events carry
 * shared user objects, so listeners that keep one see the same object as the others do.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/social/KSFriend.h"

namespace Kestrune::Events {

/// Results of the lobby module.
class Lobby {
public:
    using Users = std::vector<std::shared_ptr<KSUser>>;

    static engine::Event<const Users&, const std::vector<KSFriend>&, const std::string&> OnOppnsFound;
    static FailureEvent OnOppnSearchFailed;
    static engine::Event<const Users&, const std::string&> OnRandomOppnsFound;
    static FailureEvent OnRandomOppnSearchFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
