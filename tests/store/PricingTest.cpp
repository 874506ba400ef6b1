/*
 * Runs the new pricing client against a local HTTP server and checks which prices end up live and
 * which are written to disk. A refresh sends the version of the saved copy, then receives an
 * enciphered, compressed reply, and takes it whole or merges it into that copy. If the reply is
 * refused, the saved copy is used, and after that the default shipped with the game. The fixture's
 * reply, status and delay fields shape the server's answer and have to be set before Refresh.
 * Prices differ between the sources, so a single lookup shows which of them won.
 */
#include <filesystem>
#include <fstream>

#include "StoreTest.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/ProjectManager.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/ZlibZeros.h"

using KVPlugins::CryptoUtil;
using KVPlugins::Pricing::Pricing;
using KVPlugins::Pricing::PricingItemCollection;

namespace {

// Version 4 with two cohorts for "a" and the default alone for "b". The key "b" is absent from the
// shipped default, so a price of 20 proves that this copy is in use.
const char* kSaved = R"({"userCohortIds":[0],"serverItemVersion":4,"items":{
    "a":{"0":{"currencies":"{\"grind\":10}"},"3":{"currencies":"{\"grind\":13}"}},
    "b":{"0":{"currencies":"{\"grind\":20}"}}}})";

class PricingTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The handler reads the answer fields when a request arrives, so a case can change them
        // between two refreshes. Recording comes before the delay, so a request that times out is
        // still counted.
        server.Post("/v2/getItemData2.0", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            if (delay.count()) std::this_thread::sleep_for(delay);
            res.status = status;
            res.set_content(reply, "application/octet-stream");
        });
        // With the legacy address empty, the facade picks the new client without looking at a game
        // variable.
        WriteConfig("", Url("/v2/"), "");
        WriteContent("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt", kDefault);
    }
    /// One refresh to its callback.
    bool Refresh(int timeout = 5) {
        // True means that the callback came, not that the reply was accepted; cases with a refused
        // reply also expect true.
        bool called = false;
        Pricing::Instance().RefreshPricingItems([&called] { called = true; }, timeout);
        return FramesUntil([&] { return called; });
    }
    std::string SavedPath() const { return pluginsDir() + "/items_data_v2.bin"; }
    std::shared_ptr<PricingItemCollection> SavedCopy() const {
        // Gives null when the file cannot be turned back into a collection, so callers assert the
        // result before using it.
        return PricingItemCollection::ParseFromJsonString(CryptoUtil::DecryptDataFromFile(SavedPath(), ""));
    }
    void Save(const std::string& json) const {
        std::filesystem::create_directories(pluginsDir());
        // The saved copy is enciphered but not compressed, unlike a reply from the server, so
        // Encipher is not used here.
        std::ofstream(SavedPath()) << *CryptoUtil::EncryptData(json);
    }
    double Grind(const std::string& key) {
        auto item = Pricing::Instance().GetItem(key);
        // -1 stands for no item at all, which 0 could not, since an item without the currency also
        // has a price of 0.
        return item ? item->GetPrice("grind") : -1;
    }
    std::string SentVersion() {
        auto r = Requests();
        // Looks at the latest request and dumps the number as text, so 5.0 stays distinct from 5.
        return r.empty() ? "" : nlohmann::json::parse(r.back().second)["serverItemVersion"].dump();
    }

    static constexpr const char* kDefault =
        R"({"userCohortIds":[0],"items":{"a":{"0":{"currencies":"{\"grind\":1}"}}}})";

public:  // the fakes' answers, set by the cases
    std::string reply;
    int status = 200;
    std::chrono::milliseconds delay{0};
};

// Nothing is live before the first refresh, and the first request carries -1.0 because no copy is
// saved yet. The user is in cohorts 0 and 7, so "a" costs 57 and not the default's 50. The second
// request carrying 5.0 shows that the version of an accepted reply is remembered.
TEST_F(PricingTest, AGoodReplyIsSavedMadeLiveAndItsVersionSentNextTime) {
    reply = Encipher(R"({"userCohortIds":[0,7],"serverItemVersion":5,"items":{
        "a":{"0":{"currencies":"{\"grind\":50}"},"7":{"currencies":"{\"grind\":57}"}}}})");
    EXPECT_FALSE(Pricing::Instance().IsInitialized());
    EXPECT_FALSE(Pricing::Instance().GetItem("a"));
    EXPECT_TRUE(Logged("KVPricingPlugins.GetItem->>PricingPlugin is not initialized"));
    ASSERT_TRUE(Refresh());
    const auto body = nlohmann::json::parse(Requests().at(0).second);
    EXPECT_EQ(body["gameId"], "hovren-android");
    EXPECT_EQ(Requests().at(0).second.find(R"("serverItemVersion":-1.0)") != std::string::npos, true);
    EXPECT_TRUE(body.contains("deviceId"));
    EXPECT_TRUE(Pricing::Instance().IsInitialized());
    EXPECT_EQ(Grind("a"), 57);  // the user's cohort 7
    auto saved = SavedCopy();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PricingListVersion(), 5);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(SentVersion(), "5.0");
}

// A reply made outside this code: the document zlib-compressed by Python, then
// `openssl enc -aes-256-cbc -K <built-in key hex> -iv <built-in vector hex>`.
TEST_F(PricingTest, AReplyEncipheredByTheCommandLineCipherIsRead) {
    // The bytes come from other tools, so this case would notice if Encipher and the client agreed
    // with each other on a format that the standard tools do not share.
    const std::string hex =
        "72a6abfe3d4c07271ba5fe63ef3ff188e60190b0746befeea9b347624b8f521dc5fd0f377f0bfee9364adf037cde93"
        "741af128df5438c5fad83dfb971f04908631826583b4a1c209d0ffe142f78b4a16bd7905bd04695b34caedd51e70f2"
        "4de0";
    reply.clear();
    // Two hex digits make one byte, hence the step of 2.
    for (size_t i = 0; i < hex.size(); i += 2)
        reply.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Grind("a"), 50);
    auto saved = SavedCopy();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PricingListVersion(), 5);
}

// The merge replaces the whole cohort map of "a", so its default of 10 is gone and the lookup
// gives -1. "b" is not in the reply and keeps its 20, both live and on disk, and the saved version
// moves from 4 to 6.
TEST_F(PricingTest, AMergeReplyReplacesOnlyItsKeysInTheSavedCopy) {
    Save(kSaved);
    reply = Encipher(R"({"userCohortIds":[0],"serverItemVersion":6,"shouldMergeWithLocalData":true,
        "items":{"a":{"3":{"currencies":"{\"grind\":33}"}}}})");
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(SentVersion(), "4.0");
    EXPECT_EQ(Grind("a"), -1);  // only cohort 3 is left for "a", and the user is not in it
    EXPECT_EQ(Grind("b"), 20);
    auto saved = SavedCopy();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PricingListVersion(), 6);
    EXPECT_EQ(saved->Items()->at("a")->count("0"), 0u);
    EXPECT_EQ(saved->Items()->count("b"), 1u);
}

// Without the merge flag the reply stands alone, so "b" vanishes from the live prices and from the
// file.
TEST_F(PricingTest, AWholeReplyDropsKeysItLacksAndAMergeWithoutASavedCopyTakesTheReplyWhole) {
    Save(kSaved);
    reply = Encipher(R"({"serverItemVersion":7,"items":{"c":{"0":{"currencies":"{\"grind\":70}"}}}})");
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Grind("b"), -1);
    EXPECT_EQ(Grind("c"), 70);
    const auto whole = SavedCopy();
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Items()->count("b"), 0u);

    // Removing the file while the client is running shows that a merge starts from the copy on
    // disk and not from the live collection. With no copy to merge into, the reply is used as it
    // is and saved as version 8.
    std::filesystem::remove(SavedPath());
    reply = Encipher(R"({"serverItemVersion":8,"shouldMergeWithLocalData":true,"items":{"d":{"0":{}}}})");
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(
        Logged("KVPricingPlugins->>MergeServerDataWithLocalData->>Unable to Parse Local Pricing Data"));
    const auto merged = SavedCopy();
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->PricingListVersion(), 8);
    EXPECT_TRUE(Pricing::Instance().GetItem("d"));
}

// Each case breaks the reply at a different stage: transport, cipher, compression, JSON or
// content. The expected log line names that stage, so a reply refused for another reason fails the
// case. Cutting to 40 bytes leaves two and a half 16-byte AES blocks, which cannot be deciphered.
// The oversized reply inflates to 33554432 bytes, twice the bound.
TEST_F(PricingTest, BadRepliesKeepTheSavedCopyUnchangedAndStillCallBack) {
    struct Case {
        const char* name;
        std::function<void(PricingTest&)> set;
        const char* why;  // the line that says how the reply was refused
    };
    const Case cases[] = {
        {"status FAIL", [](PricingTest& t) { t.status = 500, t.reply = "FAIL"; },
         "Error in network connection, Error: HTTP/1.1 500"},
        {"error reply",
         [](PricingTest& t) { t.reply = Encipher(R"({"status":"FAIL","error":true,"items":{}})"); },
         "ServerItemCollection has error"},
        {"truncated", [](PricingTest& t) { t.reply = Encipher(kSaved).substr(0, 40); },
         "unable to decrypted server data"},
        {"not compressed", [](PricingTest& t) { t.reply = Encipher(kSaved, false); },
         "ServerItemCollection is null"},
        {"not JSON", [](PricingTest& t) { t.reply = Encipher("<html>busy</html>"); },
         "ServerItemCollection is null"},
        // 32 MiB of zeros in about 32 KB: stopped at the inflate's bound.
        {"inflates past the bound",
         [](PricingTest& t) { t.reply = Encipher(testsupport::ZlibOfZeros(std::size_t{32} << 20), false); },
         "inflates past 16777216 bytes; it is not used"},
        {"wrong key",
         [](PricingTest& t) {
             // The key and vector have the lengths AES-256 asks for, so the failure comes from
             // their contents. EncryptData returns Base64 text, which has to be turned back into
             // the raw bytes that the server sends.
             auto c = CryptoUtil::EncryptData(Compress(kSaved), std::string(32, 'k'), std::string(16, 'v'),
                                              CryptoUtil::PaddingMode::PKCS7);
             t.reply = *CryptoUtil::FromBase64(*c);
         },
         "unable to decrypted server data"},
        // The server waits 0.6 s past the 1 s time-out: a real wait, kept until the client's deadline
        // can run on a clock the test steps.
        {"time-out",
         [](PricingTest& t) {
             t.reply = Encipher(R"({"items":{"a":{"0":{"currencies":"{\"grind\":99}"}}}})");
             t.delay = std::chrono::milliseconds(1600);
         },
         "Error in network connection, Error: Timeout was reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the live collection of the previous case, so the prices checked below must come
        // from the copy saved next.
        RestartGame();
        Save(kSaved);
        std::string before;
        std::getline(std::ifstream(SavedPath()), before);
        // Status and delay go back to normal before the case applies its own change; the reply
        // needs no reset, as each case sets one.
        status = 200;
        delay = {};
        c.set(*this);
        // Requests and log lines pile up over the loop, so both are compared with the counts taken
        // here.
        const auto sent = Requests().size();
        const int refused = CountLogged(c.why);
        bool called = false;
        Pricing::Instance().RefreshPricingItems([&called] { called = true; }, 1);
        // Bounded only against a hang: what is checked is what happened, not how soon.
        ASSERT_TRUE(FramesUntil([&] { return called; }, 20000));
        // Without this a refresh that gave up before sending could pass as a refused reply.
        EXPECT_EQ(Requests().size(), sent + 1) << "the request reached the service";
        EXPECT_EQ(CountLogged(c.why), refused + 1) << c.why;
        EXPECT_EQ(Grind("b"), 20);
        std::string after;
        std::getline(std::ifstream(SavedPath()), after);
        // Compares the enciphered text itself, so the refused reply left no trace in the file.
        EXPECT_EQ(after, before);
    }
}

// The saved version 9 is not sent and its "b" is not served: the error flag makes the copy count
// for nothing. The server answers 500 so that the prices must come from a fallback, here the
// shipped default, where "a" costs 1.
TEST_F(PricingTest, ASavedCopyWithTheErrorFlagCountsAsAbsent) {
    Save(R"({"error":true,"serverItemVersion":9,"items":{"b":{"0":{}}}})");
    status = 500;
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(SentVersion(), "-1.0");
    EXPECT_EQ(Grind("a"), 1);  // the shipped default
    EXPECT_FALSE(Pricing::Instance().GetItem("b"));
}

// Goes through the facade, so the choice of client is covered as well. The last check matters for
// the next run: default prices are not written out as a saved copy, so they cannot later pass for
// data from the server.
TEST_F(PricingTest, OfflineFirstRunUsesTheShippedPricesAndWritesNoFile) {
    // The game's own configuration and shipped default, with the service address on a closed port.
    std::ifstream shipped(engine::Application::streamingAssetsPath() +
                          "/Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt");
    const std::string shippedText((std::istreambuf_iterator<char>(shipped)), {});
    WriteContent("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt", shippedText);
    WriteConfig("", DeadUrl("/v2/"), "");
    KVPlugins::Pricing::PricingPlugin& facade = KVPlugins::Pricing::PricingPlugin::Instance();
    EXPECT_FALSE(facade.ShouldUseOldPlugin());
    bool called = false;
    facade.RefreshPricingItems([&] { called = true; }, 20);
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_TRUE(facade.IsInitialized());
    auto cannon = facade.GetItem("cannon_1_normal");
    ASSERT_TRUE(cannon);
    EXPECT_EQ(cannon->GetPrice("grind"), 2500);
    EXPECT_TRUE(cannon->IsOnSale());
    EXPECT_FALSE(std::filesystem::exists(SavedPath()));
}

TEST_F(PricingTest, WithoutADefaultOrSavedCopyTheLiveCollectionStaysEmpty) {
    // Emptying the default takes away the last source, as no copy was saved and the server fails.
    // The callback still has to come, with nothing live behind it.
    WriteContent("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt", "");
    status = 500;
    ASSERT_TRUE(Refresh());
    EXPECT_FALSE(Pricing::Instance().IsInitialized());
    EXPECT_TRUE(
        Logged("KVPricingPlugins->>ParseJsonToPricingItems->>No default data found for pricing at path: "
               "ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt"));
}

// The client stops before it contacts the server and does not load the shipped default either,
// although the fixture wrote one. The callback must come all the same, or a caller waiting for
// prices would hang.
TEST_F(PricingTest, WithoutAPlatformNoRequestIsSentAndTheCallerIsStillAnswered) {
    RestartGame();
    // Installed after the restart, so this is the device the refresh finds.
    KVPlugins::DeviceInfoManager::Initialize(nullptr);  // a device that reports no platform
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(Logged("Please assign Plateform in KVPluginManager Script"));
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(Pricing::Instance().IsInitialized());
}

}  // namespace
