/*
 * Keeps a user's currency amounts by name and converts them from a backend wallet or JSON text,
 * and back to JSON or a dictionary. Both Create overloads begin with a wallet whose constructor
 * has set "KV_currency" to zero and lay the source's amounts over it. Reading an unknown currency
 * gives zero, so a missing entry and an empty balance look alike.
 */
#include "online/KV_Wallet.h"

#include "backend/users/KSUser.h"
#include "backend/wallet/KSWallet.h"
#include "online/KV_Text.h"

namespace KV_Async {

float KV_Wallet::KV_currency() const {
    const auto* v = currencies.Find("KV_currency");
    return v ? *v : 0.0f;
}

void KV_Wallet::SetKV_currency(float amount) {
    if (auto* v = currencies.Find("KV_currency")) *v = amount;
}

std::shared_ptr<KV_Wallet> KV_Wallet::Create(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user || !user->wallet || user->wallet->currencies.empty()) return nullptr;
    auto w = std::make_shared<KV_Wallet>();
    w->CopyFrom(user->wallet);
    return w;
}

std::shared_ptr<KV_Wallet> KV_Wallet::Create(const std::string& json) {
    if (json.empty()) return nullptr;
    // With exceptions turned off, malformed text parses to a discarded value, which the is_object
    // test rejects.
    auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto w = std::make_shared<KV_Wallet>();
    // Entries that are not numbers are skipped. Text without "KV_currency" still gives a wallet
    // that holds it at zero.
    if (auto it = j.find("currencies"); it != j.end() && it->is_object())
        for (auto c = it->begin(); c != it->end(); ++c)
            if (c->is_number()) w->currencies.Set(c.key(), KV_Text::ToFloat(c->get<double>()));
    if (auto it = j.find("userName"); it != j.end() && it->is_string()) w->userName = it->get<std::string>();
    if (auto it = j.find("customData"); it != j.end() && it->is_string())
        w->customData = it->get<std::string>();
    return w;
}

void KV_Wallet::CopyFrom(const std::shared_ptr<Kestrune::KSWallet>& wallet) {
    if (!wallet) return;
    if (!wallet->currencies.empty()) {
        if (!currencies.Contains("KV_currency")) currencies.Set("KV_currency", 0.0f);
        // Merges instead of replacing: with KV_currency 5 and gems 2 here, a source holding only
        // gems 7 leaves KV_currency at 5 and sets gems to 7.
        for (const auto& [name, amount] : wallet->currencies) currencies.Set(name, amount);
    }
    if (auto owner = wallet->owner()) {
        const auto* u = owner->_attribs.Find("username");
        // An owner without the attribute clears the name, while a wallet without an owner leaves
        // it unchanged.
        userName = u ? *u : std::string();
    }
}

float KV_Wallet::GetValue(const std::string& currency) const {
    if (currency.empty()) return 0.0f;
    const auto* v = currencies.Find(currency);
    return v ? *v : 0.0f;
}

void KV_Wallet::AddNewCurrency(const std::string& currency, float amount) {
    if (!currencies.Contains("KV_currency")) currencies.Set("KV_currency", 0.0f);
    // Overwrites the amount of a currency that already exists; it does not add to it.
    if (!currency.empty()) currencies.Set(currency, amount);
}

std::string KV_Wallet::ToJson() const {
    nlohmann::ordered_json c = nlohmann::ordered_json::object();
    for (const auto& [k, v] : currencies) c[k] = v;
    nlohmann::ordered_json j;
    j["currencies"] = c;
    j["type"] = type;
    j["userName"] = userName;
    // Repeats the amount held inside "currencies". Create reads only the inner one.
    j["KV_currency"] = KV_currency();
    j["customData"] = customData;
    return j.dump();
}

std::shared_ptr<std::map<std::string, nlohmann::json>> KV_Wallet::ToDictionary() const {
    // Goes through the JSON text, so the keys are those of ToJson and "currencies" stays one
    // nested object.
    auto j = nlohmann::json::parse(ToJson(), nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<std::map<std::string, nlohmann::json>>(
        j.get<std::map<std::string, nlohmann::json>>());
}

}  // namespace KV_Async
