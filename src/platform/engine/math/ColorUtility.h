#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

/// HTML-style colour text.
class ColorUtility {
public:
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex, any case) or a colour name such as "red",
    /// "orange", "grey" (any case). On failure returns false and leaves color as it was.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    /// "RRGGBB", upper case, no '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    /// "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
