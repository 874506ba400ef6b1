/*
 * Runs the older pricing client against a loopback HTTP server with one handler for the version
 * and one for the item list, then checks what reaches memory, the player preferences and the disk.
 * The fixture writes a config that points at the server and a one-item default list. Cases change
 * the fake answers first, then call Refresh, which starts the client and pumps frames until its
 * callback has run. The last two cases go past the client itself: one uses the facade in front of
 * it, the other the wrapper that reorders a hand-made list.
 */
#include <filesystem>
#include <fstream>

#include "StoreTest.h"
#include "engine/core/MonotonicClock.h"
#include "engine/platform/Application.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "store/pricing/PricingPlugin.h"
#include "store/pricing/PricingTool.h"
#include "store/pricing/PricingToolWrapper.h"

using KVPlugins::CryptoUtil;
using KVPlugins::KVPlayerPref;
using KVPlugins::Pricing::Deprecated::Item;
using KVPlugins::Pricing::Deprecated::ItemCollection;
using KVPlugins::Pricing::Deprecated::PricingTool;

namespace {

std::string List(const std::string& items) {
    return R"({"Items":[)" + items + "]}";
}

// The extra text lands just before the closing brace, so a non-empty value has to bring its own
// leading comma.
std::string Entry(const std::string& name, int coins, const std::string& extra = "") {
    return R"({"ItemName":")" + name +
           R"(","OnSale":"y","Currency":{"Currency1":"Coins"},"Price":{"Price1":)" + std::to_string(coins) +
           "}" + extra + "}";
}

class PricingToolTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The server runs its handlers off the test's thread. That is why hangVersion is atomic,
        // and why the plain answer members should be set before a request starts.
        server.Post("/v1/getVersion", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // Holds the reply for at most 100 steps of 20 ms, about 2 s. The flag is read again at
            // each step, so clearing it frees the reply within one step, and a forgotten flag
            // cannot block the server for good.
            for (int i = 0; i < 100 && hangVersion; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            res.set_content(version, "text/plain");
        });
        server.Post("/v1/getItemData", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = listStatus;
            res.set_content(list, "text/plain");
        });
        WriteConfig(Url("/v1/"), "", "");
        // The name default_item is absent from the served list, so finding it in a result proves
        // that the fallback was used.
        WriteContent("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android.txt",
                     List(Entry("default_item", 1)));
    }
    // Returns what the callback delivered, which may be null. The lambda writes to locals by
    // reference, so the wait has to last until the callback has run. EXPECT is used because a
    // fatal gtest assertion cannot stand in a function that returns a value.
    std::shared_ptr<ItemCollection> Refresh() {
        bool called = false;
        std::shared_ptr<ItemCollection> got;
        PricingTool::Instance().Initialize([&](std::shared_ptr<ItemCollection> l) {
            called = true;
            got = std::move(l);
        });
        EXPECT_TRUE(FramesUntil([&] { return called; }, 3000));
        return got;
    }
    // Counts over the whole test, so after a restart the earlier downloads are still included.
    int ListRequests() {
        int n = 0;
        for (auto& [path, body] : Requests()) n += path == "/v1/getItemData";
        return n;
    }
    std::string SavedPath() const { return pluginsDir() + "/item_data.bin"; }
    // Builds the encrypted reply: "1.2.0" becomes the cipher text of {"Version":"1.2.0"}.
    static std::string Version(const std::string& v) {
        return *CryptoUtil::EncryptData(R"({"Version":")" + v + "\"}");
    }

public:  // the fakes' answers, set by the cases
    // gtest builds a new fixture for each test, so a changed answer does not leak into the next
    // test. Inside one test it stays until it is set again.
    std::string version = Version("1.2.0");
    std::string list =
        *CryptoUtil::EncryptData(List(Entry("veh_high1", 300) + "," + Entry("mg_1_normal", 50)));
    int listStatus = 200;
    std::atomic<bool> hangVersion{false};
};

TEST_F(PricingToolTest, ANewVersionFetchesSavesAndRemembersTheListAndTheSameVersionFetchesNothing) {
    auto got = Refresh();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), 2u);
    EXPECT_EQ(PricingTool::Instance().GetItems(), got);
    // Requests are recorded in order of arrival: the version question is first and the list
    // question second.
    const auto sent = nlohmann::json::parse(Requests().at(0).second);
    EXPECT_EQ(sent["Action"], "GetVersion");
    EXPECT_EQ(sent["GameId"], "hovren-android");
    EXPECT_EQ(sent["GameVersion"], "0.0.0");
    EXPECT_EQ(nlohmann::json::parse(Requests().at(1).second)["Action"], "GetAllItems");
    EXPECT_EQ(KVPlayerPref::GetString(PricingTool::VERSION_KEY), "1.2.0");
    EXPECT_TRUE(std::filesystem::exists(SavedPath()));

    RestartGame();
    // The served version is still 1.2.0 and matches the remembered one. This text is no readable
    // list, so a download here would show up both in the count and in the result.
    list = "never asked";
    got = Refresh();
    EXPECT_EQ(ListRequests(), 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->count("veh_high1"), 1u);  // the saved list
}

TEST_F(PricingToolTest, ServiceVersionEqualToTheSavedOneOnAFreshInstallUsesTheDefaultList) {
    // With nothing saved the client reports version 0.0.0, as the first case shows. The same
    // number from the service therefore counts as no change, and with no saved list on disk the
    // default one is left.
    version = Version("0.0.0");
    auto got = Refresh();
    EXPECT_EQ(ListRequests(), 0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->count("default_item"), 1u);
    EXPECT_FALSE(std::filesystem::exists(SavedPath()));
}

TEST_F(PricingToolTest, AQuotedReplyIsUnwrappedAndTheFirstOfTwoEqualNamesWins) {
    std::string inner = List(Entry("veh_high1", 1) + "," + Entry("veh_high1", 2));
    std::string quoted;
    // Turns the list into a JSON string literal: each quote gets a backslash and the whole text is
    // then put in quotes, so {"Items" becomes "{\"Items\". The client has to undo this layer
    // before it can read the items.
    for (char c : inner) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    list = *CryptoUtil::EncryptData("\"" + quoted + "\"");
    auto got = Refresh();
    ASSERT_TRUE(got);
    // The two entries share a name and cost 1 and 2; a price of 1 shows that the later one did not
    // overwrite the earlier.
    EXPECT_EQ(got->at("veh_high1").Price1(), 1);
}

TEST_F(PricingToolTest, BadListRepliesFallBackToTheDefaultAndKeepTheSavedVersion) {
    struct Case {
        const char* name;
        std::function<void(PricingToolTest&)> set;
    };
    const Case cases[] = {
        {"status FAIL", [](PricingToolTest& t) { t.listStatus = 500, t.list = "FAIL"; }},
        {"no Items", [](PricingToolTest& t) { t.list = *CryptoUtil::EncryptData(R"({"status":"FAIL"})"); }},
        {"truncated", [](PricingToolTest& t) { t.list = t.list.substr(0, 30); }},
        {"wrong key",
         [](PricingToolTest& t) {
             // A well-formed list, but encrypted with other arguments than the client's defaults,
             // so it cannot be read back as a list.
             t.list = *CryptoUtil::EncryptData(List(Entry("x", 1)), std::string(32, 'k'),
                                               std::string(16, 'v'), CryptoUtil::PaddingMode::PKCS7);
         }},
        {"version garbage", [](PricingToolTest& t) { t.version = "???", t.listStatus = 500; }},
    };
    // The cases share one fixture and just listStatus is reset between them. The list and the
    // version carry over, so a new case must set what it depends on, and the one that spoils the
    // version stays last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartGame();
        listStatus = 200;
        c.set(*this);
        auto got = Refresh();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->count("default_item"), 1u);
        // A version stored after a failed download would match the service at the next start, and
        // the missing list would then not be fetched.
        EXPECT_EQ(KVPlayerPref::GetString(PricingTool::VERSION_KEY, "absent"), "absent");
    }
}

TEST_F(PricingToolTest, AnUnansweredVersionRequestGivesUpAndTheListIsStillAskedFor) {
    hangVersion = true;
    bool called = false;
    // Frozen before Initialize, so the whole wait is measured on a clock that moves when the test
    // says so.
    engine::MonotonicClock::Freeze();
    PricingTool::Instance().Initialize([&](std::shared_ptr<ItemCollection>) { called = true; });
    // The wait is on the wall clock: 60 s of frames go by without a give-up while the clock stands.
    Frames(120, 0.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Logged("PricingTool.GetServerPricingVersion()->>Timeout Occur: "));
    // One millisecond past the budget is enough to end the wait; the two frames after it let the
    // client notice.
    engine::MonotonicClock::Advance(
        std::chrono::milliseconds(static_cast<int>(PricingTool::WAIT_BUDGET_SECONDS * 1000) + 1));
    Frames(2, 0.5);
    EXPECT_TRUE(Logged("PricingTool.GetServerPricingVersion()->>Timeout Occur: "));
    engine::MonotonicClock::UseSystem();
    hangVersion = false;
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_TRUE(Logged("PricingTool.GetServerPricingVersion()->>Timeout Occur: "));
    // Giving up on the version does not end the refresh: the list is still requested, once.
    EXPECT_EQ(ListRequests(), 1);
    ASSERT_TRUE(PricingTool::Instance().GetItems());
    EXPECT_EQ(PricingTool::Instance().GetItems()->count("veh_high1"), 1u);
    // Saved, but without a version: the next run downloads again.
    EXPECT_TRUE(std::filesystem::exists(SavedPath()));
    EXPECT_EQ(KVPlayerPref::GetString(PricingTool::VERSION_KEY, "absent"), "absent");
}

TEST_F(PricingToolTest, TheFacadeInLegacyModeConvertsItemsAndKnowsOnlyExactNames) {
    auto& facade = KVPlugins::Pricing::PricingPlugin::Instance();
    ASSERT_TRUE(facade.ShouldUseOldPlugin());
    // Before the first refresh a lookup gives null and logs why.
    EXPECT_FALSE(facade.GetItem("veh_high1"));
    EXPECT_TRUE(Logged("KVPricingPlugins.GetItem->>PricingPlugin is not initialized"));
    bool called = false;
    facade.RefreshPricingItems([&] { called = true; }, 1);
    ASSERT_TRUE(FramesUntil([&] { return called; }, 3000));
    ASSERT_TRUE(facade.IsInitialized());
    auto a = facade.GetItem("veh_high1");
    auto b = facade.GetItem("veh_high1");
    ASSERT_TRUE(a && b);
    // Two lookups of one name give two objects, so items must be compared by content and not by
    // pointer.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetPrice("Coins"), 300);
    EXPECT_EQ(a->itemName, "veh_high1");
    // Counted before the lookup in the wrong case, so an unchanged count shows that the null came
    // from the name and not from a facade that was not ready.
    const int logged = CountLogged("not initialized");
    EXPECT_FALSE(facade.GetItem("VEH_HIGH1"));
    EXPECT_EQ(CountLogged("not initialized"), logged);
}

TEST_F(PricingToolTest, TheReorderedCopyPutsCoinsCashAndTimeFirst) {
    auto original = std::make_shared<ItemCollection>();
    // The input has cash first and coins second, 5 and 300. The copy uses fixed places, coins then
    // cash then time, so it reads 300, 5 and -1 for the absent third price.
    Item item;
    item.ItemName = "pack";
    item.Currency = std::map<std::string, std::string>{{"Currency1", "Cash"}, {"Currency2", "Coins"}};
    item.Price = std::map<std::string, std::int32_t>{{"Price1", 5}, {"Price2", 300}};
    (*original)["pack"] = item;
    std::shared_ptr<ItemCollection> copy;
    bool called = false;
    host()->StartCoroutine(
        PricingToolWrapper::GetModifiedPricingList(original, [&](PricingToolWrapper::List l) {
            copy = std::move(l);
            called = true;
        }));
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, original);
    const Item& out = copy->at("pack");
    EXPECT_EQ(out.Price1(), 300);
    EXPECT_EQ(out.Price2(), 5);
    EXPECT_EQ(out.Price3(), -1);
    // The currency labels are not moved with the prices. In the copy the first label still says
    // Cash while the first price is the coins price, so read prices by their place.
    EXPECT_EQ(out.Currency1(), "Cash");
    EXPECT_EQ(original->at("pack").Price1(), 5);
    // A null list gives no coroutine to start, just a log line.
    EXPECT_EQ(PricingToolWrapper::GetModifiedPricingList(nullptr), nullptr);
    EXPECT_TRUE(Logged("PricingToolWrapper()->>modified pricing list is null"));
}

}  // namespace
