/*
 * Maps a currency type to the matching field of a holder, so that reading, changing and comparing
 * balances share one switch in FieldOf. The analytics ids have a switch of their own, so a new
 * currency must be added to both.
 */
#include "core/persistence/CurrencyByType.h"

namespace {

/// The field of one currency, const as the holder is; nullptr outside the three.
template <class Holder>
auto* FieldOf(Holder& holder, eCurrencyType type) {
    // Stays null when no case matches, which is how the callers recognise an unknown type.
    decltype(&holder.m_premiumCurrency) field = nullptr;
    switch (type) {
        case eCurrencyType::PREMIUM:
            field = &holder.m_premiumCurrency;
            break;
        case eCurrencyType::INTEL:
            field = &holder.m_intelCurrency;
            break;
        case eCurrencyType::GRIND:
            field = &holder.m_grindCurrency;
            break;
    }
    return field;
}

}  // namespace

int CurrencyByType::Balance(const CurrencyHolder& holder, eCurrencyType type) {
    const int* field = FieldOf(holder, type);
    return field ? *field : 0;
}

int* CurrencyByType::BalanceField(CurrencyHolder& holder, eCurrencyType type) {
    return FieldOf(holder, type);
}

void CurrencyByType::SetBalance(CurrencyHolder& holder, eCurrencyType type, int value) {
    if (int* field = FieldOf(holder, type)) *field = value;
}

bool CurrencyByType::Covers(const CurrencyHolder& holder, const CurrencyItem& item) {
    const int* field = FieldOf(holder, item.type);
    // The null test comes first, so an unknown type is never covered, even for an amount of 0. An
    // amount equal to the balance is covered.
    return field && *field >= item.value;
}

std::string CurrencyByType::AnalyticsId(eCurrencyType type) {
    switch (type) {
        case eCurrencyType::PREMIUM:
            return "3";
        case eCurrencyType::INTEL:
            return "2";
        case eCurrencyType::GRIND:
            return "1";
    }
    // Reached only by a number that matches none of the cases.
    return {};
}
