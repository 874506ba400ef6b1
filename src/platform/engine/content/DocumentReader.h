#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

/// Reads content documents into the JSON library's values at a fraction of the library parser's cost: the
/// library reads a document a character at a time through a copy of each token, and content files (scenes,
/// templates, data) are the bulk of what a load spends. It reads plain documents only and leaves the rest
/// to the library, which then reports what is malformed in its own words.
class DocumentReader {
public:
    /// Nesting deeper than this is left to the library, which keeps no native stack for it.
    static constexpr int kMaxDepth = 256;

    /// Fills `out` with the document of `text` and returns true; returns false, `out` unspecified, for a
    /// malformed text and for what it leaves to the library (a \u escape, a byte outside ASCII, a
    /// byte-order mark, a number out of range, nesting deeper than kMaxDepth). Where it reads a document,
    /// it builds the library parser's values: the same types (a non-negative integer unsigned), a repeated
    /// member's last value.
    static bool Read(std::string_view text, nlohmann::json& out);
};

}  // namespace engine
