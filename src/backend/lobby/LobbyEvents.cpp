/*
 * Defines the lobby events and the table by which the search responses raise them by name.
 */
#include "backend/lobby/LobbyEvents.h"

namespace Kestrune::Events {

engine::Event<const Lobby::Users&, const std::vector<KSFriend>&, const std::string&> Lobby::OnOppnsFound;
FailureEvent Lobby::OnOppnSearchFailed;
engine::Event<const Lobby::Users&, const std::string&> Lobby::OnRandomOppnsFound;
FailureEvent Lobby::OnRandomOppnSearchFailed;

void Lobby::RaiseEvent(const std::string& name, const EventArgs& args) {
    // The arguments packed by the caller must follow the order of the event's parameters: users,
    // friends and tag for OnOppnsFound, but users and tag for OnRandomOppnsFound.
    static const EventSlot table[] = {
        Slot("OnOppnsFound", OnOppnsFound),
        Slot("OnOppnSearchFailed", OnOppnSearchFailed),
        Slot("OnRandomOppnsFound", OnRandomOppnsFound),
        Slot("OnRandomOppnSearchFailed", OnRandomOppnSearchFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
