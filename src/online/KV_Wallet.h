#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace Kestrune {
class KSUser;
class KSWallet;
}  // namespace Kestrune

namespace KV_Async {

/// A user's backend wallet as the game sees it: currency name to amount. Every wallet the layer makes
/// holds "KV_currency".
class KV_Wallet {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Wallet";

    KV_Wallet() { currencies.Set("KV_currency", 0.0f); }

    OrderedMap<std::string, float> currencies;
    std::string type = TypeName;
    std::string userName;
    std::string customData;

    float KV_currency() const;
    /// Changes the amount only when the entry exists.
    void SetKV_currency(float amount);

    /// None without a user, a wallet, or currencies in it.
    static std::shared_ptr<KV_Wallet> Create(const std::shared_ptr<Kestrune::KSUser>& user);
    static std::shared_ptr<KV_Wallet> Create(const std::string& json);
    void CopyFrom(const std::shared_ptr<Kestrune::KSWallet>& wallet);
    float GetValue(const std::string& currency) const;
    void AddNewCurrency(const std::string& currency, float amount);

    std::string ToJson() const;
    std::shared_ptr<std::map<std::string, nlohmann::json>> ToDictionary() const;
};

}  // namespace KV_Async
