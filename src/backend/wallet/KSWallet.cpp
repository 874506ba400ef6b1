/*
 * Merges balances from server replies into the wallet and starts the requests that read or change
 * them. Refresh, Debit and Credit leave currencies alone; they send a request that holds this
 * wallet, and update applies the balances once a reply arrives.
 */
#include "backend/wallet/KSWallet.h"

#include "backend/ReplyMembers.h"
#include "backend/wallet/WalletRequest.h"
#include "engine/Debug.h"

namespace Kestrune {

void KSWallet::update(const nlohmann::json& wallet) {
    if (!wallet.is_object() || !wallet.contains("currencies")) return;
    const auto& balances = ReplyMembers::Object(wallet, "currencies");
    // Works on a copy, so a balance that throws in the loop leaves the wallet as it was. Starting
    // from the current balances keeps currencies the reply does not name: gold 5 and gems 2,
    // merged with gold 7, give gold 7 and gems 2.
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

namespace {
bool HasOwner(const KSWallet& wallet) {
    // The wallet holds its user weakly, so the user can be gone while a caller still holds the
    // wallet.
    if (wallet.owner()) return true;
    engine::Debug::LogError("KSWallet: the wallet's user is gone; nothing sent");
    return false;
}
}  // namespace

void KSWallet::Refresh(const std::string& tag) {
    using Internal::Modules::Wallet::ListWalletRequest;
    if (HasOwner(*this)) std::make_shared<ListWalletRequest>(shared_from_this(), tag)->Execute();
}

void KSWallet::Debit(const OrderedMap<std::string, float>& amounts, const std::string& tag) {
    using Internal::Modules::Wallet::DebitWalletRequest;
    if (HasOwner(*this)) std::make_shared<DebitWalletRequest>(shared_from_this(), amounts, tag)->Execute();
}

void KSWallet::Credit(const OrderedMap<std::string, float>& amounts, const std::string& tag) {
    using Internal::Modules::Wallet::CreditWalletRequest;
    if (HasOwner(*this)) std::make_shared<CreditWalletRequest>(shared_from_this(), amounts, tag)->Execute();
}

}  // namespace Kestrune
