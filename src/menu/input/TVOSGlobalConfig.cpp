/*
 * Parses comma-separated key and value text into static settings shared by the whole program.
 * Apply splits each line at its commas and hands the value to one of two strict parsers, which
 * return an empty optional instead of a fallback, so the field is assigned only on success. Fields
 * are changed in place: a second Apply layers over the first unless ResetToDefaults runs between
 * them.
 */
#include "menu/input/TVOSGlobalConfig.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "core/foundations/TextHelpers.h"
#include "engine/Engine.h"

namespace {
std::optional<bool> Bool(const std::string& v) {
    const std::string lower = TextHelpers::ToLower(TextHelpers::Trim(v, " \t\r"));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}
std::optional<float> Float(const std::string& v) {
    const std::string t = TextHelpers::Trim(v, " \t\r");
    float f = 0.0f;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), f);
    // The whole trimmed text must be consumed: "0.5x" yields 0.5 but stops at the x, so it is
    // refused.
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return f;
}
}  // namespace

void TVOSGlobalConfig::Apply(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        // The key is matched exactly as written, without trimming or lower-casing, unlike a
        // boolean value.
        const std::string key = line.substr(0, comma);
        std::string value = line.substr(comma + 1);
        // A second comma ends the value, so "ingamedragsensitivity,0.5,note" gives "0.5".
        value = value.substr(0, value.find(','));
        if (key == "usetapforclick") {
            if (auto b = Bool(value)) {
                UseTapToClick = *b;
                engine::Debug::Log(std::string(UseTapToClick ? "True" : "False") + "*****");
            }
        } else if (key == "ingamedragsensitivity") {
            if (auto f = Float(value)) IngameDragSensitivity = *f;
        } else if (key == "useswipetomissionselect") {
            if (auto b = Bool(value)) UseSwipeForMissionSelect = *b;
        } else if (key == "missionselectscrollthresold") {
            if (auto f = Float(value)) MissionSelectScrollThreshold = *f;
        }
    }
}

// These values repeat the header's initialisers, so change both together; fields that Apply has no
// key for are reset too.
void TVOSGlobalConfig::ResetToDefaults() {
    UseTapToClick = false;
    IngameDragSensitivity = 0.7f;
    UseSwipeForMissionSelect = true;
    MissionSelectScrollThreshold = 0.3f;
    EnableMissionSelect = false;
    TapToFire = false;
    bShowCursor = true;
    bremoteHeldHorizontal = false;
    maxClickTime = 0.05f;
}
