#include "backend/wallet/KSWallet.h"

#include "backend/ReplyMembers.h"

namespace Kestrune {

void KSWallet::update(const nlohmann::json& wallet) {
    if (!wallet.is_object() || !wallet.contains("currencies")) return;
    const auto& balances = ReplyMembers::Object(wallet, "currencies");
    OrderedMap<std::string, float> next = currencies;
    for (auto it = balances.begin(); it != balances.end(); ++it) {
        auto amount = ReplyMembers::AsFloating(it.value());
        if (!amount) throw ReplyMemberError("currencies." + it.key());
        next.Set(it.key(), static_cast<float>(*amount));
    }
    currencies = std::move(next);
}

std::optional<float> KSWallet::get(const std::string& currency) const {
    const float* v = currencies.Find(currency);
    return v ? std::optional<float>(*v) : std::nullopt;
}

}  // namespace Kestrune
