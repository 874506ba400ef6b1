#pragma once
#include <optional>
#include <string>

namespace KVPlugins::AdMediation {

/// The ad SDKs ad mediation knows, by the names the configuration uses.
enum class AdSdk { NONE = 0, FYBER = 1, IRONSOURCE = 2, UPSIGHT = 3, GREEDYGAME = 4, ZAPR = 5, POKKT = 6 };

std::string ToString(AdSdk sdk);
/// The member of that exact name; NONE (logged) for any other text.
AdSdk ParseAdSdk(const std::string& name);

}  // namespace KVPlugins::AdMediation
