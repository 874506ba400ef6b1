/*
 * Passes text, blanks and separator unchanged to the `Engine` alias and returns its results as
 * they come.
 */
#include "core/foundations/TextHelpers.h"

#include "engine/core/TextHelpers.h"

// The engine's helpers hold the one definition; the game's names forward to them.
using Engine = engine::TextHelpers;
// Checked while compiling, so a difference in either blank set stops the build instead of changing
// how text is trimmed at run time.
static_assert(TextHelpers::kBlanks == Engine::kBlanks && TextHelpers::kWhiteSpace == Engine::kWhiteSpace);

std::string TextHelpers::ToLower(std::string_view text) {
    return Engine::ToLower(text);
}

std::string TextHelpers::ToUpper(std::string_view text) {
    return Engine::ToUpper(text);
}

bool TextHelpers::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Engine::EqualsIgnoreCase(a, b);
}

std::string TextHelpers::Trim(std::string_view text, std::string_view blanks) {
    return Engine::Trim(text, blanks);
}

std::vector<std::string> TextHelpers::Split(std::string_view text, char separator) {
    return Engine::Split(text, separator);
}
