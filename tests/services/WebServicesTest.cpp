/*
 * Runs the web services inside the test process and talks to them over real HTTP, so routing,
 * headers, status codes and bodies are checked together. Most tests share a fixture that owns a
 * temporary folder, a server and a client; replies are then undone with the client's own decipher,
 * inflate and parse code. The redemption tests depend on the order of their calls, since each
 * request changes the claim record that the next one meets. Tests of keys, restarts and folder
 * limits build further servers with their own options.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engagement/inbox/ServerResponseData.h"
#include "plugins/foundation/KVJsonHelper.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/CryptoUtil.h"
#include "services/standin/WebServices.h"
#include "store/currency/KVCurrencyUtil.h"
#include "store/pricing/PricingItemCollection.h"
#include "support/TempDir.h"

namespace {

using KVPlugins::CryptoUtil;
using nlohmann::json;
using services::standin::WebServices;

/// The web services on a free port, each reply read back with the game client's own decipher.
class WebServicesTest : public ::testing::Test {
protected:
    // Must stay declared before `web`: members are built in declaration order, and the initializer
    // of `web` reads this path. Destruction runs in reverse, so the server is gone before the
    // folder object is destroyed.
    testsupport::TempDir dir{"web"};
    // Only the claim file is redirected; the other options keep their defaults. GoogleTest builds
    // a new fixture for each test, so claims made in one test are not seen by the next.
    WebServices web{[this] {
        WebServices::Options o;
        o.redeemedFile = (dir.path() / "redeemed.json").string();
        return o;
    }()};
    httplib::Client client{web.url()};

    // The limits turn a stuck server into an empty result that an assertion can report, instead of
    // a test that hangs.
    void SetUp() override {
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
    }
    // Failures come back as JSON values rather than exceptions: no reply gives
    // {"transport":"failed"}, an undecipherable body gives {"decipher":"failed"}, and text that is
    // not JSON gives a discarded value because the last argument of parse turns throwing off.
    json Deciphered(const httplib::Result& res) {
        if (!res) return json{{"transport", "failed"}};
        const auto plain = CryptoUtil::DecryptData(res->body);
        return plain ? json::parse(*plain, nullptr, false) : json{{"decipher", "failed"}};
    }
    // The two phases of a claim differ by one field: a request for the reward carries
    // `requestType`, an acknowledgement leaves it out. The spelling "reedemReward" is part of the
    // message, and the restart tests send the same string.
    json Redeem(const std::string& code, bool ack) {
        json body = {{"uniqueId", "device-1"}, {"gameId", "hovren-android"}, {"redeemId", code}};
        if (!ack) body["requestType"] = "reedemReward";
        return Deciphered(client.Post("/kvgamesapi/redeemReward", body.dump(), "application/json"));
    }
};

// The game's start-up asks without the news feed, and its news popup shows the feed: every reply carries
// it, asked for or not.
TEST_F(WebServicesTest, GameVariablesAreTheShippedOnesEncipheredWithTheNewsFeed) {
    const auto plain =
        Deciphered(client.Get("/gamevariables/?gameId=hovren-android&isNewsFeedRequired=false"));
    EXPECT_EQ(plain["status"], "ok");
    EXPECT_EQ(plain["gameVariables"]["KV_SHOULD_USE_NEW_PRICING_PLUGIN"], "true");
    const auto news = Deciphered(client.Get("/gamevariables/?gameId=hovren-android&isNewsFeedRequired=true"));
    EXPECT_EQ(plain["newsFeeds"], news["newsFeeds"]) << "the same feed, asked for or not";
    // Stops the test here on a wrong count, before the first entry is indexed below.
    ASSERT_EQ(news["newsFeeds"].size(), 5u) << news.dump();
    EXPECT_EQ(news["enabled"], "ok");
    // The pictures are this stand-in's own, on its own port.
    const std::string banner = news["newsFeeds"][0]["urlBanner"];
    EXPECT_EQ(banner, web.url("/cdn/images/news_banner.png"));
    const auto picture = client.Get("/cdn/images/news_banner.png");
    ASSERT_TRUE(picture);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
}

// Cipher texts made outside this code: `openssl enc -aes-<bits>-cbc -K <key hex> -iv <iv hex> -base64 -A`.
TEST_F(WebServicesTest, TheVariablesAreReadAndAnsweredInTheCommandLineCipherUnderEveryKeyLength) {
    // CBC needs an IV of one AES block, 16 bytes, whatever the key length, so one value serves all
    // the cases.
    const std::string iv = "Ty8-Gw3Lq7Zn2Hvb";
    struct Case {
        std::string key;
        const char* shipped;  // {"gameVariables":{"Legal_Consent_Age":"16"}}
        const char* reply;    // the same with "status":"ok"
    };
    // The keys are 16, 24 and 32 characters long and are used as raw bytes, which selects AES-128,
    // AES-192 and AES-256.
    const Case cases[] = {
        {"Qp7!wLx2Rv9@Hn4#", "s4ZBr204PZIVgvfTIpqLjNPDsGJqDn8KcVznEuhJYTtWH00RCts7q7A07/7sA7wm",
         "s4ZBr204PZIVgvfTIpqLjNPDsGJqDn8KcVznEuhJYTsRGsupXdrSsOvguj3OAc5xsNvfepCCy7M4kdMB8oq6BQ=="},
        {"Qp7!wLx2Rv9@Hn4#Tb6$Kc8%", "Xn6U/oLVEsEfeUOqD4nqVJtCeOCUaWdqH4g/8LuRhYu77UER3uCPi7T1pgWFZb7n",
         "Xn6U/oLVEsEfeUOqD4nqVJtCeOCUaWdqH4g/8LuRhYsMCvJrLoAMNo4NNmMWyqDdR1NjSoy4hhQvg1C0pVGg4g=="},
        {"Qp7!wLx2Rv9@Hn4#Tb6$Kc8%Md3^Fg5&",
         "PjZcW7H3E3frcotTDz3akq2qLfLV3RtP1k+4865+TUYd2tCIs/gkTZ6xtsXjYxlz",
         "PjZcW7H3E3frcotTDz3akq2qLfLV3RtP1k+4865+TUZyjE3QvDvdpGwkm3aP4tGRdDiiHC4BQxXGLYouLb1WqA=="},
    };
    // Each round builds its own assets folder and server, because the key comes from the settings
    // file in that folder. The fixture's server plays no part here.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key.size() * 8) + "-bit key");
        testsupport::TempDir assets("webkey");
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before the server that reads it is built.
        const auto write = [&](const std::string& path, const std::string& text) {
            std::filesystem::create_directories((assets.path() / path).parent_path());
            std::ofstream(assets.path() / path) << text;
        };
        write("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_cipher_settings.json",
              json{{"key", c.key}, {"iv", iv}}.dump());
        write("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
              R"({"gameVariableApiUrl":"http://127.0.0.1:8080/gamevariables/"})");
        write("Resources/ZivorivEvedaData/game_variable_api_files/game_variable_android.txt", c.shipped);
        WebServices::Options o;
        o.assetsDir = assets.str();
        WebServices keyed(o);
        httplib::Client reader(keyed.url());
        reader.set_read_timeout(10);
        const auto res = reader.Get("/gamevariables/?gameId=hovren-android&isNewsFeedRequired=false");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << res->body;
        // Compared as text and not deciphered with CryptoUtil, so an error made alike in both
        // directions cannot cancel out. It also pins the key order of the JSON, the padding and
        // the Base64 form: a reply with equal content but other spacing would fail.
        EXPECT_EQ(res->body, c.reply);
    }
}

TEST_F(WebServicesTest, PricingAnswersBothServicesFromTheShippedPriceLists) {
    // The newer service: the list deflated, then enciphered without Base64.
    const auto v2 =
        client.Post("/pricing/v2/getItemData2.0", R"({"gameId":"hovren-android"})", "application/json");
    ASSERT_TRUE(v2);
    // The reader undoes the steps in reverse: the raw body is deciphered first, then inflated,
    // then parsed. Passing it through the Base64 text path used by the other replies would not
    // work.
    const auto bytes =
        CryptoUtil::DecryptBytes(KVPlugins::Utilities::Bytes(v2->body.begin(), v2->body.end()));
    ASSERT_TRUE(bytes);
    const auto text = KVPlugins::Utilities::Util::DecompressToString(bytes);
    const auto list = KVPlugins::Pricing::PricingItemCollection::ParseFromJsonString(text);
    ASSERT_TRUE(list && list->IsValid());
    EXPECT_TRUE(list->GetItem("cannon_1_normal"));
    EXPECT_EQ(list->serverItemVersion, 1);
    // The older one: a version, then the list, both enciphered texts.
    const auto version = Deciphered(client.Post("/pricing/v1/getVersion", "{}", "application/json"));
    EXPECT_TRUE(version["Version"].is_string() && !version["Version"].get<std::string>().empty());
    const auto items = Deciphered(client.Post("/pricing/v1/getItemData", "{}", "application/json"));
    // Guards the index into the list on the next line.
    ASSERT_TRUE(items["Items"].is_array());
    EXPECT_EQ(items["Items"][0]["ItemName"], "mg_1_normal");
}

TEST_F(WebServicesTest, TheInboxIsDatedFromTheRequestAndReadsAsTheClientReadsIt) {
    const auto res = client.Post("/inbox/", R"({"deviceId":"d"})", "application/json");
    // The conditional avoids dereferencing an empty result when the request itself failed.
    const auto plain = CryptoUtil::DecryptData(res ? res->body : "");
    ASSERT_TRUE(plain);
    const auto parsed = KVPlugins::InboxSystem::ServerResponseData::Parse(*plain);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->IsSuccess());
    // time() counts whole seconds, so this value can trail the real clock by up to 999 ms; the
    // 10,000 ms margin below covers that and the time the request takes.
    const std::int64_t nowMs = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
    EXPECT_NEAR(static_cast<double>(parsed->ServerTime()), static_cast<double>(nowMs), 10'000.0);
    // Read from the raw JSON, and copied by `auto`, so it outlives the temporary document it was
    // taken from.
    const auto reward = json::parse(*plain)["rewardResponseList"][0];
    // Both stamps are in the same unit as the server time, and the strict bounds on either side
    // mean the reward is open at the moment of the reply.
    EXPECT_LT(reward["create_ts"].get<std::int64_t>(), parsed->ServerTime());
    EXPECT_GT(reward["expire_ts"].get<std::int64_t>(), parsed->ServerTime());
}

TEST_F(WebServicesTest, ASampleCodeGrantsItsRewardOncePerDeviceEvenAfterARestart) {
    const auto first = Redeem("HOVREN-WELCOME", false);
    ASSERT_EQ(first["status"], "ok") << first.dump();
    // `developerData` is a string that itself holds JSON, so it needs a second parse.
    EXPECT_EQ(json::parse(first["developerData"].get<std::string>())["m_rewardItemList"][0]["ItemCount"],
              500);
    // Asking does not use the code up; only the acknowledgement that follows does. Swapping these
    // calls would give E003 here.
    EXPECT_EQ(Redeem("HOVREN-WELCOME", false)["status"], "ok")
        << "asked again before the claim is acknowledged";
    EXPECT_EQ(Redeem("HOVREN-WELCOME", true)["status"], "ok");
    EXPECT_EQ(Redeem("HOVREN-WELCOME", false)["code"], "E003");
    // The three refusals are kept apart: E003 for a code this device has already claimed, E002 for
    // an unknown code, E001 for a body that is not JSON.
    EXPECT_EQ(Redeem("NO-SUCH-CODE", false)["code"], "E002");
    EXPECT_EQ(Deciphered(client.Post("/kvgamesapi/redeemReward", "{not json", "application/json"))["code"],
              "E001");
    // The claim is kept in the data folder: a new stand-in on it refuses the code too.
    WebServices::Options o;
    o.redeemedFile = (dir.path() / "redeemed.json").string();
    // The first server is still running, but its memory is not shared with this one, so the
    // refusal below can only come from the file.
    WebServices again(o);
    httplib::Client other(again.url());
    const json body = {
        {"uniqueId", "device-1"}, {"redeemId", "HOVREN-WELCOME"}, {"requestType", "reedemReward"}};
    const auto res = other.Post("/kvgamesapi/redeemReward", body.dump(), "application/json");
    EXPECT_EQ(Deciphered(res)["code"], "E003");
}

// A claim the record's file could not take is not acknowledged: held in memory, it is refused again in this
// run, and the game's next acknowledgement writes it, so a restart refuses it too.
TEST_F(WebServicesTest, AClaimNotWrittenIsNotAcknowledgedAndTheNextAcknowledgementWritesIt) {
    // The name has to match the temporary file the service writes beside its record. If that name
    // changed, the directory would block nothing and the E000 check would fail.
    const auto blocker = dir.path() / "redeemed.json.tmp";
    std::filesystem::create_directory(blocker);  // the write's temporary file cannot be made, even by root
    ASSERT_EQ(Redeem("HOVREN-WELCOME", false)["status"], "ok");
    const auto refused = Redeem("HOVREN-WELCOME", true);
    EXPECT_EQ(refused["status"], "error") << refused.dump();
    EXPECT_EQ(refused["code"], "E000");
    EXPECT_EQ(Redeem("HOVREN-WELCOME", false)["code"], "E003") << "held in memory";
    // Clears the obstacle so that the same acknowledgement, sent again, can reach the disk. The
    // server must accept it although it already holds the claim, or the game could never finish
    // it.
    std::filesystem::remove(blocker);
    EXPECT_EQ(Redeem("HOVREN-WELCOME", true)["status"], "ok");
    WebServices::Options o;
    o.redeemedFile = (dir.path() / "redeemed.json").string();
    WebServices again(o);
    httplib::Client other(again.url());
    const json body = {
        {"uniqueId", "device-1"}, {"redeemId", "HOVREN-WELCOME"}, {"requestType", "reedemReward"}};
    EXPECT_EQ(Deciphered(other.Post("/kvgamesapi/redeemReward", body.dump(), "application/json"))["code"],
              "E003");
}

TEST_F(WebServicesTest, LeaguesCountryConnectivityAndTheErrorEnvelope) {
    const auto leagues = client.Post("/kvgamesapi/fetchRunningLeague", "{}", "application/json");
    ASSERT_TRUE(leagues);
    // Parsed directly: this reply is plain JSON, unlike the enciphered redemption replies under
    // the same path prefix.
    const auto list = json::parse(leagues->body);
    EXPECT_EQ(list["status"], "ok");
    ASSERT_EQ(list["count"], 1);
    const auto& league = list["leagues"][0];
    EXPECT_EQ(league["league_id"], "sample_league");
    // League times are in seconds, while the inbox stamps are in milliseconds. The clock is read
    // after the reply, so a league that starts at the moment of the request still passes.
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_LE(league["start_time_timestamp"].get<std::int64_t>(), now);
    EXPECT_GT(league["end_time_timestamp"].get<std::int64_t>(), now) << "running now";

    // HEAD returns no body, so the country has to travel in the headers.
    const auto country = client.Head("/country");
    ASSERT_TRUE(country);
    EXPECT_EQ(country->get_header_value("country_code"), "IN");
    EXPECT_EQ(country->get_header_value("country_name"), "India");

    const auto check = client.Get("/generate_204");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->status, 204);
    EXPECT_TRUE(check->body.empty());
    // The Date header reads back (as a time source reads it) to the wall clock's second, within a margin.
    std::tm date{};
    const std::string header = check->get_header_value("Date");
    ASSERT_NE(strptime(header.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &date), nullptr) << header;
    // timegm reads the fields as UTC, matching the GMT header; mktime would shift the result by
    // the machine's time zone.
    EXPECT_NEAR(static_cast<double>(timegm(&date)), static_cast<double>(now), 5.0) << header;

    // An unknown route and two spellings of a step out of the folder, plain and percent-encoded,
    // must all get the same JSON error with 404.
    for (const char* path : {"/nothing/here", "/cdn/../kv_plugins_config_info/kv_cipher_settings.json",
                             "/cdn/%2e%2e/kv_plugins_config_info/kv_cipher_settings.json"}) {
        const auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        EXPECT_EQ(json::parse(res->body, nullptr, false).value("status", ""), "error") << path;
    }
    // Shows that the /cdn/ route does serve a shipped file, so the refusals above are not just a
    // dead route.
    const auto shipped = client.Get("/cdn/kv_internet_check_config.json");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->status, 200);
    EXPECT_TRUE(json::parse(shipped->body, nullptr, false).contains("timeServersList"));
}

// What a default run asks of the web services besides variables and prices: the exchange rates, read with
// the game's own reader; the legal pages the legal popup links to; and the sign-in token's information.
TEST_F(WebServicesTest, RatesLegalPagesAndTokenInformationAreServedFromTheSampleContent) {
    const auto rates = client.Get("/currency/");
    ASSERT_TRUE(rates);
    ASSERT_EQ(rates->status, 200);
    // The rates are compressed and Base64-encoded but not enciphered, so the order here is Base64,
    // inflate, deserialize.
    const auto compressed = CryptoUtil::FromBase64(rates->body);
    ASSERT_TRUE(compressed);
    const auto text = KVPlugins::Utilities::Util::DecompressToString(
        KVPlugins::Utilities::Bytes(compressed->begin(), compressed->end()));
    ASSERT_TRUE(text);
    const auto list =
        KVPlugins::KVJsonHelper::Deserialize<std::vector<KVPlugins::KVCurrencyUtil::CurrencyData>>(*text);
    ASSERT_TRUE(list && !list->empty()) << *text;
    bool rupee = false;
    // The rupee entry may stand anywhere in the list. Exact comparison works because 83 has an
    // exact floating-point form.
    for (const auto& rate : *list) rupee = rupee || (rate.currencyCode == "INR" && rate.amount == 83.0);
    EXPECT_TRUE(rupee) << *text;

    for (const char* page : {"/legal/eula", "/legal/privacy", "/legal/terms"}) {
        const auto res = client.Get(page);
        ASSERT_TRUE(res) << page;
        EXPECT_EQ(res->status, 200) << page;
        EXPECT_NE(res->body.find("<html"), std::string::npos) << page;
    }
    // An unknown page, an encoded slash that would climb out of the folder, and the bare folder
    // are all refused.
    for (const char* page : {"/legal/other", "/legal/..%2fREADME", "/legal/"}) {
        const auto res = client.Get(page);
        ASSERT_TRUE(res) << page;
        EXPECT_EQ(res->status, 404) << page;
    }

    const auto token = client.Get("/oauth2/v1/tokeninfo?access_token=ya29.sample");
    ASSERT_TRUE(token);
    // The default of 0 makes a missing field fail the comparison instead of throwing.
    EXPECT_EQ(json::parse(token->body, nullptr, false).value("expires_in", 0), 3599);
    const auto noToken = client.Get("/oauth2/v1/tokeninfo");
    ASSERT_TRUE(noToken);
    EXPECT_EQ(noToken->status, 400);
}

// Each file route is held in its own folder: a link that leads out of it, even to a file of the content
// beside it, is refused, while one that stays inside is followed.
TEST(WebServicesFolders, EachFileRouteServesOnlyWhatResolvesInsideItsOwnFolder) {
    namespace fs = std::filesystem;
    testsupport::TempDir content("content");
    const fs::path root = content.path();
    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    };
    // The text SECRET-CODE is a marker: it sits outside both served folders and is searched for in
    // every reply below.
    write(root / "redeem_codes.json", R"({"SECRET-CODE": {}})");
    write(root / "images/real/banner.png", "picture-bytes");
    write(root / "legal/terms.html", "<html>terms</html>");
    // A relative link target is resolved from the link's own folder, so this one, in images/,
    // needs one step up to reach the content root, and the one in images/real/ needs two.
    fs::create_symlink("../redeem_codes.json", root / "images/codes.png");
    fs::create_symlink("../../redeem_codes.json", root / "images/real/deep.png");
    fs::create_symlink("real/banner.png", root / "images/inside.png");
    // A link to a whole folder: images/pages/terms.html resolves to legal/terms.html, which
    // /legal/terms may serve but the image route may not.
    fs::create_symlink("../legal", root / "images/pages");
    fs::create_symlink("../redeem_codes.json", root / "legal/codes.html");
    WebServices web{[&] {
        WebServices::Options o;
        o.contentDir = content.str();
        return o;
    }()};
    httplib::Client client{web.url()};
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    // A null body marks a path that must be refused with 404; otherwise the reply must be 200 with
    // exactly that text.
    const std::pair<const char*, const char*> cases[] = {
        {"/cdn/images/real/banner.png", "picture-bytes"},
        {"/cdn/images/inside.png", "picture-bytes"},
        {"/legal/terms", "<html>terms</html>"},
        {"/cdn/images/codes.png", nullptr},
        {"/cdn/images/real/deep.png", nullptr},
        {"/cdn/images/pages/terms.html", nullptr},
        {"/cdn/images/", nullptr},
        {"/legal/codes", nullptr},
    };
    for (const auto& [path, body] : cases) {
        const auto res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, body ? 200 : 404) << path;
        if (body) {
            EXPECT_EQ(res->body, body) << path;
        }
        // Checked on refusals too, so an error reply that quotes the file's content also fails.
        EXPECT_EQ(res->body.find("SECRET-CODE"), std::string::npos) << path;
    }
}

}  // namespace
