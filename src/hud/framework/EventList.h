#pragma once
#include <optional>
#include <string>
#include <string_view>

/// The framework events 0 to 87 that `F_PanelManager.CallEvent` raises by name. The game raises none of
/// them itself; only `Default` has a meaning of its own.
enum class EventList : int {
    Default = 0,
#define HOVREN_EVENT(n) Event##n = n,
#include "hud/framework/EventListMembers.inc"
#undef HOVREN_EVENT
};

constexpr int kEventListCount = 88;

/// The member's name ("Default", "Event1", ...).
std::string EventListName(EventList event);
/// The member of that exact name (case-sensitive), or nothing.
std::optional<EventList> EventListFromName(std::string_view name);
