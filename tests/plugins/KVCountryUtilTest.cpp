
/*
 * Checks how the player's country is fetched, stored and refreshed, against a loopback server that
 * answers with the country in two reply headers. SetUp starts the server, writes a game info file
 * holding its address, and then initializes the plugins with a host component. A test shapes the
 * reply through `code` and `name`, runs frames until no request is in progress, and compares the
 * stored preferences. The last test asks only for the refresh decision, under a frozen clock.
 */
#include <thread>

#include "PluginsTest.h"
#include "engine/core/WallClock.h"
#include "plugins/PluginsManager.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/ProjectManager.h"
#include "services/standin/LoopbackServer.h"

using KVPlugins::KVCountryUtil;
using KVPlugins::KVPlayerPref;

namespace {

class CountryHost : public engine::Behaviour {};
ENGINE_COMPONENT(CountryHost) {}

class KVCountryUtilTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // The handler runs on a server thread, hence the atomic counter; `code` and `name` are
        // plain strings and must be set before a request can arrive. An empty one leaves its
        // header out, which makes a partial answer.
        server.Get("/country", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            if (!code.empty()) res.set_header("country_code", code);
            if (!name.empty()) res.set_header("country_name", name);
        });
        server.Start();
        WriteContent("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
                     R"({"platform":1,"gameIdAndroid":"g","countryUrl":"http://127.0.0.1:)" +
                         std::to_string(server.port()) + R"(/country"})");
        KVPlugins::KVRuntarManager::Initialize(
            engine::GameObject::Create("Host")->AddComponent<CountryHost>());
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so `hits`, `code` and `name` go before `server`;
        // the server is stopped here while the handler's data still exists.
        server.Stop();
        engine::WallClock::UseSystem();
        PluginsTest::TearDown();
    }
    // The condition also holds before a request has begun, so callers step one frame first.
    bool Settled() {
        return FramesUntil([] { return !KVCountryUtil::IsRequestInProgress(); });
    }

    services::standin::LoopbackServer server;
    std::atomic<int> hits{0};
    std::string code = "in", name = "India";
};

TEST_F(KVCountryUtilTest, AnEmptyStoreAsksTheServiceAndStoresUpperCase) {
    EXPECT_EQ(KVCountryUtil::GetCountry(), "");  // readers never wait
    Frames(1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(KVCountryUtil::GetCountry(), "INDIA");
    EXPECT_EQ(KVCountryUtil::GetCountryCode(), "IN");
    EXPECT_GT(KVPlayerPref::GetLong(KVCountryUtil::LAST_HIT_KEY), 0);
}

TEST_F(KVCountryUtilTest, APartialAnswerKeepsTheStoredValueAndNoHitTime) {
    KVPlayerPref::SetString(KVCountryUtil::NAME_KEY, "FRANCE");
    name.clear();
    KVCountryUtil::Instance().Initialize();
    Frames(1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(KVCountryUtil::GetCountry(), "FRANCE");
    EXPECT_EQ(KVPlayerPref::GetString(KVCountryUtil::CODE_KEY), "IN");
    EXPECT_EQ(KVPlayerPref::GetLong(KVCountryUtil::LAST_HIT_KEY), 0);
}

TEST_F(KVCountryUtilTest, StoredCountryIsAskedAgainOnlyWhenOlderThanTheDays) {
    KVPlayerPref::SetString(KVCountryUtil::NAME_KEY, "INDIA");
    KVPlayerPref::SetString(KVCountryUtil::CODE_KEY, "IN");
    // A thousand days after the epoch leaves the oldest hit time below, 100 days back, still
    // positive.
    engine::WallClock::Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 1000)));
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>((engine::WallClock::Now()).time_since_epoch())
            .count();
    struct Case {
        std::optional<std::string> days;
        std::int64_t ageMillis;
        bool asks;
    };
    // Half a day is 43,200,000 ms: a hit 21,600,000 ms old is too recent, one 86,400,000 ms old is
    // asked again. With no variable, or one that is not a number, even 100 days cause no request.
    for (const Case& c : {Case{std::nullopt, 100 * 86'400'000LL, false}, Case{"0.5", 86'400'000LL / 4, false},
                          Case{"0.5", 86'400'000LL, true}, Case{"abc", 100 * 86'400'000LL, false}}) {
        SCOPED_TRACE(c.days.value_or("none"));
        if (c.days)
            PluginsManager::SetGameVariables({{KVCountryUtil::REFRESH_DAYS_VARIABLE, *c.days}});
        else
            PluginsManager::SetGameVariables({});
        KVPlayerPref::SetLong(KVCountryUtil::LAST_HIT_KEY, now - c.ageMillis);
        EXPECT_EQ(KVCountryUtil::Instance().CanRefreshUserCountryFromServer(), c.asks);
    }
}

}  // namespace
