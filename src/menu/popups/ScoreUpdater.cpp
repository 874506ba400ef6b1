/*
 * Turns an amount into a whole-number label, grouping the digits first and adding the sign last.
 */
#include "menu/popups/ScoreUpdater.h"

#include <cmath>
#include <locale>

ENGINE_COMPONENT(ScoreUpdater) {
    type.Field("scoreText", &ScoreUpdater::scoreText);
    type.Field("toAdd", &ScoreUpdater::toAdd);
}

std::string ScoreUpdater::FormatText(double amount) {
    const double whole = std::trunc(amount);
    const bool negative = whole < 0;
    std::string digits = std::to_string(static_cast<long long>(std::fabs(whole)));
    if (digits == "0") return "0";
    // Groups of three with the separator of the locale the game runs in.
    const char separator = std::use_facet<std::numpunct<char>>(std::locale()).thousands_sep();
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The digits still to come decide the break: 12345 breaks at i = 2 with 3 left, giving
        // 12,345 with a comma separator.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return negative ? "-" + out : out;
}
