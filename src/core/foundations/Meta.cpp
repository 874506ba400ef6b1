#include "core/foundations/Meta.h"

namespace {

std::string Trimmed(std::string_view s) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

Meta::Meta(std::string_view expression) {
    const auto eq = expression.find('=');
    if (eq == std::string_view::npos || expression.find('=', eq + 1) != std::string_view::npos) return;
    name = Trimmed(expression.substr(0, eq));
    value = Trimmed(expression.substr(eq + 1));
}
