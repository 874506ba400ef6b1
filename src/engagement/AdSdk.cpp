/*
 * Converts AdSdk members to and from their configuration names, with a single table serving both
 * directions so that they cannot drift apart.
 */
#include "engagement/AdSdk.h"

#include <utility>
#include <vector>

#include "plugins/foundation/Util.h"

namespace KVPlugins::AdMediation {

namespace {
const std::vector<std::pair<std::string, AdSdk>>& Names() {
    static const std::vector<std::pair<std::string, AdSdk>> names = {
        {"NONE", AdSdk::NONE},       {"FYBER", AdSdk::FYBER},           {"IRONSOURCE", AdSdk::IRONSOURCE},
        {"UPSIGHT", AdSdk::UPSIGHT}, {"GREEDYGAME", AdSdk::GREEDYGAME}, {"ZAPR", AdSdk::ZAPR},
        {"POKKT", AdSdk::POKKT}};
    return names;
}
}  // namespace

std::string ToString(AdSdk sdk) {
    // A linear search is enough for so short a table; a value without an entry falls through to
    // "NONE".
    for (auto& [name, value] : Names())
        if (value == sdk) return name;
    return "NONE";
}

AdSdk ParseAdSdk(const std::string& name) {
    const AdSdk sdk = Utilities::Util::ParseEnum(name, Names());
    const int n = static_cast<int>(sdk);
    // A parsed value outside NONE to POKKT becomes NONE, so callers receive a declared member.
    return n >= 0 && n <= static_cast<int>(AdSdk::POKKT) ? sdk : AdSdk::NONE;
}

}  // namespace KVPlugins::AdMediation
