/*
 * Keeps a table of exchange rates, fetched from a server at most about once a day, and uses it to
 * turn local prices into dollars. Initialize decides between the rates on hand and a download; the
 * download coroutine decodes the reply, merges it into currencyDataDict, writes the table to
 * storage and then records the fetch time. That in-memory table is shared by the methods here and
 * is read from storage on first need, so a price can be converted without Initialize having run.
 */
#include "store/currency/KVCurrencyUtil.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/NetworkUtil.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;
using Utilities::Util;

namespace {

Utilities::DateTime LocalNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(engine::WallClock::Now());
}

// Nests one dictionary per currency under its code. FromStorage looks for the same two field
// names, so change them in both places or saved tables will no longer load.
KVStorageValue ToStorage(const KVCurrencyUtil::Table& table) {
    KVStorageValue::Dict dict;
    for (const auto& [code, rate] : table)
        dict.emplace_back(code, KVStorageValue(KVStorageValue::Dict{{"currencyCode", rate.currencyCode},
                                                                    {"amount", rate.amount}}));
    return KVStorageValue(std::move(dict));
}

// All or nothing: one malformed entry rejects the whole table, so the caller sees "no saved data"
// rather than a partial set of rates. An empty dictionary is still valid and gives an empty table.
std::optional<KVCurrencyUtil::Table> FromStorage(const KVStorageValue& value) {
    const auto* dict = value.get<KVStorageValue::Dict>();
    if (!dict) return std::nullopt;
    KVCurrencyUtil::Table table;
    for (const auto& [code, entry] : *dict) {
        const auto* fields = entry.get<KVStorageValue::Dict>();
        if (!fields) return std::nullopt;
        KVCurrencyUtil::CurrencyData rate;
        bool hasCode = false, hasAmount = false;
        // Unknown fields are skipped, and a known name holding the wrong type counts as absent,
        // which the check after the loop turns into a rejection.
        for (const auto& [name, field] : *fields) {
            if (name == "currencyCode" && field.get<std::string>()) {
                rate.currencyCode = *field.get<std::string>();
                hasCode = true;
            } else if (name == "amount" && field.get<double>()) {
                rate.amount = *field.get<double>();
                hasAmount = true;
            }
        }
        if (!hasCode || !hasAmount) return std::nullopt;
        table[code] = rate;
    }
    return table;
}

}  // namespace

std::string KVCurrencyUtil::CurrencyData::ToString() const {
    return KVJsonHelper::Serialize(*this).value_or("");
}

std::string KVCurrencyUtil::FilePath() {
    return KVRuntarManager::GetKVPluginsDataFolderPath() + FILE_NAME;
}

// The callback signals only that the attempt is over, not that rates exist: it also runs when
// there is no host or the download fails. It may run before this method returns.
void KVCurrencyUtil::Initialize(std::function<void()> callback) {
    const bool stale = IsDateChanged();
    // The age is checked first, so a stale table is not loaded from storage here; the download
    // then starts from whatever is already in memory.
    if (!stale && IsCurrencyDataExist()) {
        if (callback) callback();
        return;
    }
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        Debug::Log("KVCurrencyUtil.Initialize()->>No routine host");
        if (callback) callback();
        return;
    }
    host->StartCoroutine(GetCurrencyDataFromServer(std::move(callback)));
}

// Measures elapsed time, not the calendar date. Rates saved at 23:00 and checked at 01:00 are two
// hours old, so the answer is false; at 23:00 the next day the difference reaches 24 hours and the
// answer is true.
bool KVCurrencyUtil::IsDateChanged() {
    try {
        const auto saved = KVPlayerPref::GetString(LAST_UPDATED_KEY, std::nullopt);
        if (!saved || saved->empty()) {
            Debug::Log("KVCurrencyUtil.IsDateChanged()->>Last Saved Millis are null");
        } else if (LocalNow() - GetDateFromMillis(*saved) < std::chrono::hours(24)) {
            Debug::Log("KVCurrencyUtil.IsDateChanged()->>Date not Changed, Will not hit currency update API");
            return false;
        }
    } catch (const std::exception& e) {
        // An exception while reading or converting the saved time is logged and falls through to
        // true, so a bad value leads to a new download.
        Debug::LogException(e);
    }
    Debug::Log("KVCurrencyUtil.IsDateChanged()->>Date Changed, Will hit currency update API");
    return true;
}

bool KVCurrencyUtil::IsCurrencyDataExist() {
    if (!currencyDataDict) currencyDataDict = GetSavedCurrencyData();
    if (currencyDataDict) {
        Debug::Log(
            "KVCurrencyUtil.IsCurrencyDataExist()->>Currency Data Found, Will not hit currency update API");
        return true;
    }
    Debug::Log(
        "KVCurrencyUtil.IsCurrencyDataExist()->>No Saved Currency Data Found, Will hit currency update API");
    return false;
}

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first suspension.
engine::Routine KVCurrencyUtil::GetCurrencyDataFromServer(std::function<void()> callback) {
    auto project = ProjectManager::GetInstance();
    const std::string url = project ? project->currencyUrl : std::string();
    if (url.empty()) {
        Debug::Log(
            "KVCurrencyUtil.GetCurrencyDataFromServer()->>currency url is null, please define the url in "
            "kv_game_info.json file");
    } else {
        Debug::Log("KVCurrencyUtil.GetCurrencyDataFromServer()->>Currency Url: " + url);
        // Shared with the reply lambda, which copies both pointers, so the results stay valid
        // whichever of the coroutine and the request finishes with them last.
        auto body = std::make_shared<std::optional<Utilities::Bytes>>();
        auto header = std::make_shared<ResponseHeader>();
        NetworkUtil::BytesCallback onReply = [body, header](const std::optional<Utilities::Bytes>& bytes,
                                                            ResponseHeader h) {
            *body = bytes;
            *header = std::move(h);
        };
        auto request = NetworkUtil::WebRequest(url, "", 0, onReply, "", HTTPMethod::GET);
        co_await request;
        // If no reply was delivered, body is still empty and this branch takes it as an error.
        if (header->error || !*body) {
            Debug::Log("KVCurrencyUtil.GetCurrencyDataFromServer()->>Error: " +
                       header->error.value_or("status " + std::to_string(header->statusCode)));
        } else if ((*body)->empty()) {
            Debug::Log("KVCurrencyUtil.GetCurrencyDataFromServer()->>Server Bytes are Null");
        } else {
            // Base64 readers skip white space, and replies usually end with a line break.
            std::string text((*body)->begin(), (*body)->end());
            // The unsigned char parameter matters: isspace is undefined for negative values, which
            // plain char can yield for bytes above 127.
            text.erase(
                std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
                text.end());
            const auto compressed = CryptoUtil::FromBase64(text);
            const auto inflated =
                compressed
                    ? Util::DecompressToString(Utilities::Bytes(compressed->begin(), compressed->end()))
                    : std::nullopt;
            // Tested before inflated, which is also empty when the Base64 step fails, so that the
            // log names the right stage.
            if (!compressed) {
                Debug::LogException("KVCurrencyUtil.GetCurrencyDataFromServer()->>The reply is not Base64");
            } else if (!inflated) {
                Debug::Log("KVCurrencyUtil.GetCurrencyDataFromServer()->>Error In Decompressing Data");
            } else if (inflated->empty()) {
                Debug::Log("KVCurrencyUtil.GetCurrencyDataFromServer()->>ServerData Is Null");
            } else {
                const auto list = KVJsonHelper::Deserialize<std::vector<CurrencyData>>(*inflated);
                if (!list) {
                    // Not a day's rates: no fetch time, so the next start asks again.
                    Debug::Log("KVCurrencyUtil.GetCurrencyDataFromServer()->>Unable to parse currency data");
                } else {
                    AddCurrencyData(list);
                    KVPlayerPref::SetString(LAST_UPDATED_KEY,
                                            std::to_string(Util::GetMilliSeconds(LocalNow())));
                }
            }
        }
    }
    if (callback) callback();
}

// Merges by code: a new rate replaces the old one, and currencies absent from the list keep their
// previous rate. Entries without a code are dropped.
void KVCurrencyUtil::AddCurrencyData(const std::optional<std::vector<CurrencyData>>& list) {
    if (!currencyDataDict) currencyDataDict.emplace();
    if (!list) return;
    for (const auto& rate : *list)
        if (!rate.currencyCode.empty()) (*currencyDataDict)[rate.currencyCode] = rate;
    UpdateCurrencyData();
}

bool KVCurrencyUtil::UpdateCurrencyData() {
    const bool saved =
        currencyDataDict && Util::WriteObjectToStorage(ToStorage(*currencyDataDict), FilePath());
    Debug::Log(std::string("KVCurrencyUtil.UpdateCurrencyData()->>DataSaved :") + (saved ? "True" : "False"));
    return saved;
}

// Missing storage, a malformed table and an exception all come back as nullopt. A rejected table
// is logged with size 0, just like an empty one.
std::optional<KVCurrencyUtil::Table> KVCurrencyUtil::GetSavedCurrencyData() {
    try {
        const auto stored = Util::ReadObjectFromStorage(FilePath());
        if (!stored) return std::nullopt;
        auto table = FromStorage(*stored);
        Debug::Log("KVCurrencyUtil.GetSavedCurrencyData()->>Saved Cuurency Data List Size :" +
                   std::to_string(table ? table->size() : 0));
        return table;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return std::nullopt;
    }
}

// Rates are units of the currency per dollar, hence the division: a price of 150 at a rate of 75
// gives 2. A result of 0 can also mean that the price could not be converted, so callers cannot
// tell that from a free item.
double KVCurrencyUtil::GetPriceInUSD(double price, const std::optional<std::string>& currencyCode) {
    // While nothing can be loaded the table stays unset, so each call tries storage again.
    if (!currencyDataDict) currencyDataDict = GetSavedCurrencyData();
    if (currencyDataDict && currencyCode && !currencyCode->empty()) {
        auto it = currencyDataDict->find(*currencyCode);
        if (it != currencyDataDict->end()) {
            if (it->second.amount > 0) return price / it->second.amount;
            // A zero (or negative) rate would give an infinite or negative dollar price: report it as
            // unknown.
            Debug::Log("KVCurrencyUtil.GetPriceInUSD()->>Invalid rate for CurrencyCode: " + *currencyCode);
            return 0;
        }
    }
    Debug::Log("KVCurrencyUtil.GetPriceInUSD()->>Unable to find CurrencyCode: " +
               currencyCode.value_or("null"));
    return 0;
}

Utilities::DateTime KVCurrencyUtil::GetDateFromMillis(const std::string& millis) {
    return Util::GetDateFromMillis(millis);
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { KVCurrencyUtil::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins
