/*
 * Runs the currency converter against a local server whose "/currency/" handler records each
 * request and answers with the fixture's current status and reply. A good reply travels as JSON,
 * compressed and then Base64 encoded, and ends up in a table in memory, a file and a saved update
 * time. Tests tell these three apart by restarting the game, deleting the file or overwriting the
 * time, then counting requests and reading prices. The wall clock is frozen, so the age of the
 * table changes only when a test advances it.
 */
#include <filesystem>

#include "StoreTest.h"
#include "engine/core/WallClock.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "store/currency/KVCurrencyUtil.h"

using KVPlugins::CryptoUtil;
using KVPlugins::KVCurrencyUtil;
using KVPlugins::KVPlayerPref;

namespace {

class KVCurrencyUtilTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::WallClock::Freeze(engine::WallClock::UtcNow());
        // The handler reads `status` and `reply` when a request arrives, so a test can change them
        // between two fetches without registering a new handler.
        server.Get("/currency/", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = status;
            res.set_content(reply, "text/plain");
        });
        WriteConfig("", "", Url("/currency/"));
    }
    // The newline after the Base64 text is part of a good reply, so decoding has to put up with
    // it.
    static std::string Rates(const std::string& json) { return CryptoUtil::ToBase64(Compress(json)) + "\n"; }
    /// One Initialize to its callback.
    bool Initialize() {
        // The result is false when FramesUntil gives up before the callback has run, so tests
        // assert on it before they look at prices.
        bool called = false;
        KVCurrencyUtil::Initialize([&called] { called = true; });
        return FramesUntil([&] { return called; });
    }
    // The count runs on across RestartGame within a test, so expectations are totals and not
    // requests per start.
    int Hits() { return static_cast<int>(Requests().size()); }
    // "none" means that no time was ever stored, while a stored null would read as an empty
    // string; the failure cases rely on telling these apart.
    std::string SavedTime() {
        return KVPlayerPref::GetString(KVCurrencyUtil::LAST_UPDATED_KEY, "none").value_or("");
    }

    // Amounts are units per dollar: 830 INR / 83 = 10 dollars, and 3 EUR / 0.5 = 6.
    std::string reply = Rates(R"([{"currencyCode":"INR","amount":83},{"currencyCode":"EUR","amount":0.5}])");
    int status = 200;
};

TEST_F(KVCurrencyUtilTest, FirstLaunchFetchesAndConvertsByDividingByTheRate) {
    bool called = false;
    KVCurrencyUtil::Initialize([&called] { called = true; });
    EXPECT_EQ(KVCurrencyUtil::GetPriceInUSD(830, std::string("INR")), 0);  // before the answer
    EXPECT_TRUE(Logged("KVCurrencyUtil.GetPriceInUSD()->>Unable to find CurrencyCode: INR"));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_EQ(Hits(), 1);
    EXPECT_DOUBLE_EQ(KVCurrencyUtil::GetPriceInUSD(830, std::string("INR")), 10);
    EXPECT_DOUBLE_EQ(KVCurrencyUtil::GetPriceInUSD(3, std::string("EUR")), 6);
    // Codes match by exact case, so "inr" finds nothing although "INR" is in the table.
    EXPECT_EQ(KVCurrencyUtil::GetPriceInUSD(830, std::string("inr")), 0);
    EXPECT_EQ(KVCurrencyUtil::GetPriceInUSD(830, std::nullopt), 0);
    EXPECT_TRUE(Logged("KVCurrencyUtil.GetPriceInUSD()->>Unable to find CurrencyCode: null"));
    EXPECT_NE(SavedTime(), "none");
    // No Initialize follows this restart, so the price below can come only from what the first
    // fetch saved.
    RestartGame();
    EXPECT_DOUBLE_EQ(KVCurrencyUtil::GetPriceInUSD(830, std::string("INR")), 10);  // from the file
}

TEST_F(KVCurrencyUtilTest, TheTableIsFetchedAgainOnlyOnceADayHasPassed) {
    ASSERT_TRUE(Initialize());
    // The first pass stands 23 hours after the fetch and stays at one request; the second adds an
    // hour, and at 24 hours in all the table is fetched again.
    for (auto [hours, hits] : {std::pair{23, 1}, std::pair{1, 2}}) {
        engine::WallClock::Advance(std::chrono::hours(hours));
        RestartGame();
        ASSERT_TRUE(Initialize());
        EXPECT_EQ(Hits(), hits) << hours;
    }
    // The clock has not moved since the second fetch, so only the unreadable time can cause the
    // third one.
    KVPlayerPref::SetString(KVCurrencyUtil::LAST_UPDATED_KEY, "yesterday");  // counts as 1970
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(Hits(), 3);
}

TEST_F(KVCurrencyUtilTest, AFreshTimeWithoutAFileStillFetches) {
    ASSERT_TRUE(Initialize());
    // The saved time survives and is still fresh; a check of the time alone would leave the game
    // without rates.
    std::filesystem::remove(pluginsDir() + "/currency_data.txt");
    RestartGame();
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(Hits(), 2);
    EXPECT_TRUE(Logged(
        "KVCurrencyUtil.IsCurrencyDataExist()->>No Saved Currency Data Found, Will hit currency update API"));
}

TEST_F(KVCurrencyUtilTest, AReplyLackingACodeKeepsItOnlyWhenTheTableWasLoadedFirst) {
    ASSERT_TRUE(Initialize());
    reply = Rates(R"([{"currencyCode":"INR","amount":80},{"amount":3}])");
    engine::WallClock::Advance(std::chrono::hours(25));
    EXPECT_DOUBLE_EQ(KVCurrencyUtil::GetPriceInUSD(1, std::string("EUR")), 2);  // table in memory
    ASSERT_TRUE(Initialize());
    EXPECT_DOUBLE_EQ(KVCurrencyUtil::GetPriceInUSD(800, std::string("INR")), 10);
    // The second reply has no EUR entry. It is merged into the loaded table, so the old 0.5 stays
    // and 1 / 0.5 = 2, while INR moves to 80.
    EXPECT_DOUBLE_EQ(KVCurrencyUtil::GetPriceInUSD(1, std::string("EUR")), 2);

    engine::WallClock::Advance(std::chrono::hours(25));
    RestartGame();  // no table in memory: the fetch starts an empty one
    ASSERT_TRUE(Initialize());
    // This second restart drops the table in memory, so the lookup shows that EUR is gone from the
    // saved file too.
    RestartGame();
    EXPECT_EQ(KVCurrencyUtil::GetPriceInUSD(1, std::string("EUR")), 0);
}

TEST_F(KVCurrencyUtilTest, BadRepliesStoreNoTimeAndStillCallBack) {
    struct Case {
        const char* name;
        int status;
        std::string reply;
    };
    const std::string good = Rates(R"([{"currencyCode":"INR","amount":83}])");
    // The rows fail at different stages: HTTP status, Base64, decompression, JSON parsing and the
    // shape of the JSON. "not compressed" is valid JSON in valid Base64 and lacks only the
    // compression.
    const Case cases[] = {
        {"status FAIL", 500, "FAIL"},
        {"empty", 200, ""},
        {"not Base64", 200, "%%%"},
        {"truncated", 200, good.substr(0, good.size() / 2)},
        {"not compressed", 200, CryptoUtil::ToBase64(R"([{"currencyCode":"INR","amount":83}])")},
        {"not a list", 200, Rates(R"({"status":"FAIL"})")},
        {"not JSON", 200, Rates("busy")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status = c.status;
        reply = c.reply;
        // A restart per row keeps one row's state from reaching the next. With no time stored,
        // every start must ask again, which gives the seven requests checked below.
        RestartGame();
        ASSERT_TRUE(Initialize());
        EXPECT_EQ(SavedTime(), "none");
        EXPECT_FALSE(std::filesystem::exists(pluginsDir() + "/currency_data.txt"));
    }
    EXPECT_EQ(Hits(), 7);  // each start asks again
}

TEST_F(KVCurrencyUtilTest, AZeroRateConvertsToZeroInsteadOfDividing) {
    // 5 / 0 would give infinity as a price, so a zero rate must yield 0 and a log line; USD at 1
    // shows that the rest of the table still converts.
    reply = Rates(R"([{"currencyCode":"XXX","amount":0},{"currencyCode":"USD","amount":1}])");
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(KVCurrencyUtil::GetPriceInUSD(5, std::string("XXX")), 0);
    EXPECT_TRUE(Logged("KVCurrencyUtil.GetPriceInUSD()->>Invalid rate for CurrencyCode: XXX"));
    EXPECT_EQ(KVCurrencyUtil::GetPriceInUSD(5, std::string("USD")), 5);
}

TEST_F(KVCurrencyUtilTest, NoAddressMeansNoRequestButTheCallbackRuns) {
    // This replaces the config of SetUp, whose third argument held the server address. A caller
    // waiting for the callback must not hang when there is nothing to ask.
    WriteConfig("", "", "");
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(Hits(), 0);
    EXPECT_TRUE(
        Logged("KVCurrencyUtil.GetCurrencyDataFromServer()->>currency url is null, please define the url in "
               "kv_game_info.json file"));
}

}  // namespace
