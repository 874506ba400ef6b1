#include "plugins/country/KVCountryUtil.h"

#include <algorithm>
#include <chrono>

#include "core/foundations/TextHelpers.h"
#include "engine/core/MonotonicClock.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/NetworkUtil.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins {

using GameBalancing::GameBalancingPlugin;
using KVUtils::Diagnostics::Debug;

namespace {

std::int64_t LocalNowMillis() {
    return Utilities::Util::GetMilliSeconds(
        std::chrono::time_point_cast<std::chrono::milliseconds>(engine::WallClock::Now()));
}

bool Empty(const std::optional<std::string>& s) {
    return !s || s->empty();
}

}  // namespace

// Named, not file-local: the location routine keeps one in its frame, and a frame type has linkage.
namespace kvcountryutil {
struct Found {
    std::chrono::steady_clock::time_point start = engine::MonotonicClock::Now();
    std::optional<std::string> code, name;
};
}  // namespace kvcountryutil

using kvcountryutil::Found;

KVCountryUtil& KVCountryUtil::Instance() {
    if (!_instance) {
        _instance.reset(new KVCountryUtil());
        GameBalancingPlugin::OnGameBalancingInitializeComplete += [] {
            Debug::Log("KVCountryUtil->>OnGameBalancingInitializeComplete->>Callback Received");
            if (_instance) _instance->Initialize();
        };
    }
    return *_instance;
}

void KVCountryUtil::Initialize() {
    const auto name = KVPlayerPref::GetString(NAME_KEY, std::nullopt);
    const auto code = KVPlayerPref::GetString(CODE_KEY, std::nullopt);
    if (Empty(name) || Empty(code))
        Debug::Log(
            "KVCountryUtil->>Initialize->>CountryName or CountryCode is null or empty, so will fetch user "
            "location "
            "from server");
    else
        Debug::Log("KVCountryUtil->>Initialize->>CountryName:" + *name + ", CountryCode:" + *code);
    if (Empty(name) || Empty(code) || CanRefreshUserCountryFromServer()) UpdateUserLocation();
}

bool KVCountryUtil::CanRefreshUserCountryFromServer() const {
    try {
        const auto days = PluginsManager::GetVariableValue(REFRESH_DAYS_VARIABLE);
        if (Empty(days)) return false;
        std::size_t used = 0;
        const double d = std::stod(*days, &used);
        if (used != days->size()) throw std::invalid_argument("not a number: " + *days);
        const auto allowed = static_cast<std::int64_t>(d * 86'400'000.0);
        const std::int64_t last = KVPlayerPref::GetLong(LAST_HIT_KEY, 0);
        const std::int64_t now = LocalNowMillis();
        Debug::Log("KVCountryUtil->>CanRefreshUserCountryFromServer->>last: " + std::to_string(last) +
                   ", current: " + std::to_string(now) + ", DiffFromBackend: " + std::to_string(allowed) +
                   ", DiffInDevice: " + std::to_string(now - last));
        const bool result = allowed > 0 && allowed < now - last;
        Debug::Log(std::string("KVCountryUtil->>CanRefreshUserCountryFromServer->>result: ") +
                   (result ? "True" : "False"));
        return result;
    } catch (const std::exception& e) {
        Debug::Log(std::string("KVCountryUtil->>CanRefreshUserCountryFromServer->>Exception: ") + e.what());
        return false;
    }
}

void KVCountryUtil::UpdateUserLocation(Completion callback) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        Debug::Log("KVCountryUtil->>UpdateUserLocation->>No routine host");
        return;
    }
    Completion done = [callback](const std::optional<std::string>& name,
                                 const std::optional<std::string>& code) {
        if (!Empty(name)) {
            Debug::Log("KVCountryUtil->>SaveCountryNameInLocalCache->>Saving country: " + *name);
            KVPlayerPref::SetString(NAME_KEY, name);
        }
        if (!Empty(code)) {
            Debug::Log("KVCountryUtil->>SaveCountryCodeInLocalCache->>Saving CountryCode: " + *code);
            KVPlayerPref::SetString(CODE_KEY, code);
        }
        if (!Empty(name) && !Empty(code)) KVPlayerPref::SetLong(LAST_HIT_KEY, LocalNowMillis());
        if (callback) callback(name, code);
    };
    host->StartCoroutine(RequestForUserLocation(std::move(done)));
}

engine::Routine KVCountryUtil::RequestForUserLocation(Completion completion) {
    if (isRequestInProgress) co_return;
    isRequestInProgress = true;
    auto found = std::make_shared<Found>();
    Debug::Log("KVCountryUtil.RequestForUserLocation->>Now hitting Location API");
    auto project = ProjectManager::GetInstance();
    const std::string url = project ? project->countryUrl : std::string();
    if (url.empty()) {
        Debug::Log("KVCountryUtil.RequestForUserLocation->>Country url is Null");
    } else {
        Found* out = found.get();
        NetworkUtil::HeadCallback onHeaders = [out](const std::optional<ResponseHeader::Headers>& headers) {
            const double seconds =
                std::chrono::duration<double>(engine::MonotonicClock::Now() - out->start).count();
            Debug::Log("KVCountryUtil.RequestForUserLocation->>Time to hit Url: " + std::to_string(seconds) +
                       " seconds");
            if (!headers) {
                Debug::Log("KVCountryUtil.RequestForUserLocation()->>Response Headers are null");
                return;
            }
            auto read = [&](const char* key) -> std::optional<std::string> {
                auto it = headers->find(key);
                if (it == headers->end() || it->second.empty()) return std::nullopt;
                return TextHelpers::ToUpper(it->second);
            };
            out->code = read("country_code");
            if (out->code)
                Debug::Log("KVCountryUtil.RequestForUserLocation->>CountryCode: " + *out->code);
            else
                Debug::Log(
                    "KVCountryUtil.RequestForUserLocation->>country_code not present in header or value is "
                    "null");
            out->name = read("country_name");
            if (out->name)
                Debug::Log("KVCountryUtil.RequestForUserLocation->>CountryName: " + *out->name);
            else
                Debug::Log(
                    "KVCountryUtil.RequestForUserLocation->>country_name not present in header or value is "
                    "null");
        };
        auto request = NetworkUtil::HeadRequest(url, onHeaders, "KVCountryUtil.RequestForUserLocation()->>");
        co_await request;
    }
    isRequestInProgress = false;
    if (completion) completion(found->name, found->code);
}

std::optional<std::string> KVCountryUtil::CountryName() {
    auto v = KVPlayerPref::GetString(NAME_KEY, std::nullopt);
    if (Empty(v)) UpdateUserLocation();
    return v;
}

std::optional<std::string> KVCountryUtil::CountryCode() {
    auto v = KVPlayerPref::GetString(CODE_KEY, std::nullopt);
    if (Empty(v)) UpdateUserLocation();
    return v;
}

std::string KVCountryUtil::GetCountry() {
    return Instance().CountryName().value_or("");
}

std::string KVCountryUtil::GetCountryCode() {
    return Instance().CountryCode().value_or("");
}

void KVCountryUtil::ResetForTests() {
    _instance.reset();
    isRequestInProgress = false;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { KVCountryUtil::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins
