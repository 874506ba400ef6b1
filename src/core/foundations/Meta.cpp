/*
 * Splits a text at its single "=" and trims both sides.
 */
#include "core/foundations/Meta.h"

#include "core/foundations/TextHelpers.h"

Meta::Meta(std::string_view expression) {
    const auto eq = expression.find('=');
    // A second "=" rejects the text: "a=b=c" leaves both members empty.
    if (eq == std::string_view::npos || expression.find('=', eq + 1) != std::string_view::npos) return;
    name = TextHelpers::Trim(expression.substr(0, eq), TextHelpers::kWhiteSpace);
    value = TextHelpers::Trim(expression.substr(eq + 1), TextHelpers::kWhiteSpace);
}
