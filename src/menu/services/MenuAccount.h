#pragma once
#include <string>

/// What the menu's screens read of the player's account: the names the online layer holds, else the
/// profile's saved name.
namespace MenuAccount {
/// The name shown to the player (the account's display name).
std::string DisplayName();
/// The account's backend user name.
std::string Username();
}  // namespace MenuAccount
