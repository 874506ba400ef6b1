#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace KVPlugins {

/// The player's country, name and code, from the country service's reply headers; stored with the time of
/// the last good answer and asked again when missing or older than the configured days. Readers never wait.
class KVCountryUtil {
public:
    using Completion =
        std::function<void(const std::optional<std::string>&, const std::optional<std::string>&)>;

    static constexpr const char* NAME_KEY = "KV_PLUGINS_COUNTRY_NAME";
    static constexpr const char* CODE_KEY = "KV_PLUGINS_COUNTRY_CODE";
    static constexpr const char* LAST_HIT_KEY = "KV_COUNTRY_LAST_SERVER_HIT";
    static constexpr const char* REFRESH_DAYS_VARIABLE = "KV_COUNTRY_SERVER_REFRESH_DAYS";

    static KVCountryUtil& Instance();
    void Initialize();
    static std::string GetCountry();
    static std::string GetCountryCode();
    std::optional<std::string> CountryName();
    std::optional<std::string> CountryCode();
    bool CanRefreshUserCountryFromServer() const;
    static bool IsRequestInProgress() { return isRequestInProgress; }

    static void ResetForTests();

private:
    void UpdateUserLocation(Completion callback = nullptr);
    static engine::Routine RequestForUserLocation(Completion completion);

    static inline std::unique_ptr<KVCountryUtil> _instance;
    static inline bool isRequestInProgress = false;
};

}  // namespace KVPlugins
