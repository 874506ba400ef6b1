/*
 * Packs a base upgrade's data into one text key and gets the duration back out of it.
 */
#include "pvp/BaseTimerKey.h"

#include <charconv>

#include "engine/Engine.h"

// The row key must hold no comma, or the fields after it would shift. Example: 2, 100, 0, "empty",
// 3600 gives "Base|2,100,0,empty,3600".
std::string BaseTimerKey::Make(int tier, int part, int level, const std::string& rowKey, int seconds) {
    return std::string(Kind) + "|" + std::to_string(tier) + "," + std::to_string(part) + "," +
           std::to_string(level) + "," + rowKey + "," + std::to_string(seconds);
}

int BaseTimerKey::Seconds(const std::string& key) {
    if (key.empty()) return 0;
    std::size_t start = 0;
    // Steps past four commas, leaving start at the fifth field, "3600" in that example.
    for (int field = 0; field < 4; ++field) {
        start = key.find(',', start);
        if (start == std::string::npos) break;
        ++start;
    }
    if (start != std::string::npos) {
        // With no further comma find gives npos, the largest value, so min picks the end of the
        // key.
        const auto end = std::min(key.find(',', start), key.size());
        int seconds = 0;
        auto [p, ec] = std::from_chars(key.data() + start, key.data() + end, seconds);
        // The whole field must be a number: "36x" is refused.
        if (ec == std::errc() && p == key.data() + end) return seconds;
    }
    engine::Debug::LogWarning("BaseTimerKey: not a base timer key: " + key);
    return 0;
}
