#pragma once
#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/KSException.h"
#include "engine/core/Event.h"

namespace Kestrune {
class KSUser;
}

namespace Kestrune::Events {

/// The argument list of a raise by name; matched to the event's parameters by position.
using EventArgs = std::vector<std::any>;

template <class... A>
EventArgs Args(A&&... args) {
    return EventArgs{std::any(std::decay_t<A>(std::forward<A>(args)))...};
}

/// The failure twin of every operation: the error and the caller's tag.
using FailureEvent = engine::Event<const KSException&, const std::string&>;
/// A success that hands back a user and the tag.
using UserEvent = engine::Event<const std::shared_ptr<KSUser>&, const std::string&>;

/// One row of an event class's raise table: a name and how to call that event with an argument list.
struct EventSlot {
    const char* name;
    std::function<void(const std::string&, const EventArgs&)> raise;
};

namespace detail {
void LogMismatch(const std::string& name);
void LogHandlerFailure(const std::string& name, const std::string& what);

template <class... P, std::size_t... I>
void Invoke(const engine::Event<P...>& event, const std::string& name, const EventArgs& args,
            std::index_sequence<I...>) {
    if (args.size() != sizeof...(P)) return LogMismatch(name);
    std::tuple<const std::decay_t<P>*...> values{std::any_cast<std::decay_t<P>>(&args[I])...};
    if ((!std::get<I>(values) || ...)) return LogMismatch(name);
    auto handlers = event.Snapshot();
    if (!handlers) return;
    // A failing handler is logged and the raise goes on, so one subscriber cannot starve the others.
    for (const auto& entry : *handlers) {
        try {
            entry.fn(*std::get<I>(values)...);
        } catch (const std::exception& e) {
            LogHandlerFailure(name, e.what());
        } catch (...) {
            LogHandlerFailure(name, "unknown failure");
        }
    }
}
}  // namespace detail

template <class... P>
EventSlot Slot(const char* name, const engine::Event<P...>& event) {
    return EventSlot{name, [&event](const std::string& n, const EventArgs& args) {
                         detail::Invoke(event, n, args, std::index_sequence_for<P...>{});
                     }};
}

/// Writes "RaiseEvent: raising NAME", then calls every handler of the event of that exact name, in
/// subscription order. An empty or unknown name calls nobody.
void RaiseByName(std::span<const EventSlot> table, const std::string& name, const EventArgs& args);

/// The raise operation every event class offers.
using RaiseFunction = void (*)(const std::string& name, const EventArgs& args);

}  // namespace Kestrune::Events
