#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "plugins/foundation/KVJsonHelper.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins {

/// Exchange rates to the US dollar, for reporting store prices in dollars. The table comes from the
/// currency service at most once a day, is saved in the plug-ins' data folder and read from there on first
/// need. Main thread only.
class KVCurrencyUtil {
public:
    /// One rate: units of the currency that one US dollar buys.
    struct CurrencyData {
        std::string currencyCode;
        double amount = 0;
        std::string ToString() const;
    };
    using Table = std::map<std::string, CurrencyData>;

    static constexpr const char* LAST_UPDATED_KEY = "KV_CURRENCY_LAST_UPDATED_TIME";
    static constexpr const char* FILE_NAME = "/currency_data.txt";

    /// The table; none until loaded or fetched. Codes match exactly.
    static inline std::optional<Table> currencyDataDict;

    /// Refreshes the table when it is a day old or missing, then runs the callback; otherwise runs it at
    /// once.
    static void Initialize(std::function<void()> callback = nullptr);
    /// The price divided by the currency's rate; 0 when the rate is unknown or not a positive number.
    static double GetPriceInUSD(double price, const std::optional<std::string>& currencyCode);

    static void ResetForTests() { currencyDataDict.reset(); }

private:
    static bool IsDateChanged();
    static bool IsCurrencyDataExist();
    static engine::Routine GetCurrencyDataFromServer(std::function<void()> callback);
    static std::optional<Table> GetSavedCurrencyData();
    static void AddCurrencyData(const std::optional<std::vector<CurrencyData>>& list);
    static bool UpdateCurrencyData();
    static Utilities::DateTime GetDateFromMillis(const std::string& millis);
    static std::string FilePath();
};

KV_JSON_RECORD(KVCurrencyUtil::CurrencyData, currencyCode, amount)

}  // namespace KVPlugins
