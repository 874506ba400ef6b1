#pragma once

enum class eCurrencyType : int { PREMIUM = 0, INTEL = 1, GRIND = 2 };

/// The member's own name, as the store's log lines print it.
inline const char* CurrencyName(eCurrencyType type) {
    switch (type) {
        case eCurrencyType::PREMIUM:
            return "PREMIUM";
        case eCurrencyType::INTEL:
            return "INTEL";
        case eCurrencyType::GRIND:
            return "GRIND";
    }
    return "?";
}
