#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace Kestrune {

class KSUser;

/// A user's currency balances by currency name, made with the user and kept for its life.
class KSWallet : public std::enable_shared_from_this<KSWallet> {
public:
    explicit KSWallet(std::weak_ptr<KSUser> owner) : m_owner(std::move(owner)) {}

    OrderedMap<std::string, float> currencies;
    std::shared_ptr<KSUser> owner() const { return m_owner.lock(); }

    /// Sets the balances its "currencies" object names; an object without it changes nothing.
    /// ReplyMemberError("currencies"), and no change, when a balance is not a number.
    void update(const nlohmann::json& wallet);
    /// The balance of one currency; nothing when the wallet does not hold it.
    std::optional<float> get(const std::string& currency = "currency") const;

    void Refresh(const std::string& tag = "");
    void Debit(const OrderedMap<std::string, float>& amounts, const std::string& tag = "");
    void Credit(const OrderedMap<std::string, float>& amounts, const std::string& tag = "");

private:
    std::weak_ptr<KSUser> m_owner;
};

}  // namespace Kestrune
