/*
 * Runs the game-variable client against HTTP servers on loopback and checks what reaches the
 * network, the stored preferences and the content folder. A test sets the reply, calls InitOnce,
 * and lets frames pass until the downloads settle. Variables come from the reply, else from the
 * saved copy, else from the shipped document. Content files are fetched when their tag changes,
 * and reads fall back to a shipped copy. RestartGame begins a new run while saved files and
 * preferences stay, which is how the tests look at a second start.
 */
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "PluginsTest.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "services/standin/LoopbackServer.h"
#include "support/ZlibZeros.h"

using namespace KVPlugins;
using GameBalancing::GameBalancingPlugin;
using GameVariables::CDNFileInfo;
using GameVariables::GameVariableAPI;
using Utilities::Util;
namespace fs = std::filesystem;

namespace {

class GVHost : public engine::Behaviour {};
ENGINE_COMPONENT(GVHost) {}

/// The game-variables service and content server on loopback; each route answers what the test set.
class FakeServices {
public:
    // The handlers run on the server's threads and reach the members through this, so each takes
    // the lock first. Routes are registered before the server starts.
    FakeServices() {
        server.Get("/gv", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard g(lock);
            targets.push_back(req.target);
            res.status = gvStatus;
            res.set_content(gvBody, "text/plain");
        });
        // The pattern takes the whole rest of the path, slashes included, so a request for
        // /cdn/Offers/a.txt is counted and looked up as "Offers/a.txt".
        server.Get(R"(/cdn/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard g(lock);
            // Counted before the lookup, so a request answered with 404 is a hit as well.
            ++cdnHits[req.matches[1]];
            auto it = files.find(req.matches[1]);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        server.Start();
    }
    // Members are destroyed in reverse order, so the lock and the maps would go before the server.
    // Stopping it here ends the handlers while what they use still exists.
    ~FakeServices() { server.Stop(); }
    std::string url(const std::string& path) const { return server.url(path); }
    // Enciphers the document under the built-in key, the form the client reads. Set sends its body
    // untouched, which lets a test serve broken replies.
    void Reply(const nlohmann::json& doc) { Set(*CryptoUtil::EncryptData(doc.dump())); }
    void Set(const std::string& body, int status = 200) {
        std::lock_guard g(lock);
        gvBody = body;
        gvStatus = status;
    }
    int Hits(const std::string& name) {
        // Looking up a name that was never requested inserts a zero, so even this read changes the
        // map and needs the lock.
        std::lock_guard g(lock);
        return cdnHits[name];
    }

    services::standin::LoopbackServer server;
    std::mutex lock;
    std::string gvBody;
    int gvStatus = 200;
    std::vector<std::string> targets;
    std::map<std::string, std::string> files;
    std::map<std::string, int> cdnHits;
};

std::string Deflate(const std::string& plain) {
    // compressBound gives the largest size the result can have. compress then overwrites size with
    // the real length, and the resize cuts off the unused tail.
    uLongf size = compressBound(plain.size());
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             plain.size());
    out.resize(size);
    return out;
}

class GameVariableAPITest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        StartHost();
    }
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        // The host is made after the base class has started the game, so that the pointer refers
        // to a component of the current run.
        StartHost();
    }
    void StartHost() {
        host = engine::GameObject::Create("KVPluginManager")->AddComponent<GVHost>();
        KVRuntarManager::Initialize(host);
    }
    void Ship(const nlohmann::json& doc) {
        WriteContent("Resources/ZivorivEvedaData/game_variable_api_files/game_variable_android.txt",
                     *CryptoUtil::EncryptData(doc.dump()));
    }
    /// One initialisation against the fake; true when its completion ran.
    bool InitOnce() {
        bool done = false;
        // The completion only sets a flag, and the frame loop polls it, because the reply is
        // handled while frames advance. A false result means the completion did not run within the
        // wait.
        GameVariableAPI::Initialize(
            "game-1", srv.url("/gv"), false, [&done] { done = true; }, false);
        return FramesUntil([&] { return done; });
    }
    // The required flag is a JSON value and not a bool, because tests pass it in several forms:
    // "0", " 1 " with blanks, and the number 1.
    nlohmann::json Entry(const std::string& name, const std::string& md5, nlohmann::json required = "0") {
        return {{"name", name},
                {"cdnUrl", srv.url("/cdn/" + name)},
                {"md5", md5},
                {"isRequiredOnLaunch", required}};
    }

    FakeServices srv;
    GVHost* host = nullptr;
};

TEST_F(GameVariableAPITest, QueryFieldsGoOutInOrderPercentEncoded) {
    KVPlayerPref::SetFloat(GameVariableAPI::LOCAL_VERSION_KEY, 2.5f);
    // A stored cohort of -1 goes out as cohortId=0, whereas the stored version 2.5 goes out as it
    // is.
    KVPlayerPref::SetInt(GameVariableAPI::LOCAL_COHORT_KEY, -1);
    // The accented letter is two UTF-8 bytes and becomes %C3%AA, the blanks become %20 and the
    // ampersand %26. A bare ampersand would split the language into two query fields.
    KVPlugins::DeviceInfoManager::language = "Português & co";
    srv.Reply(
        {{"status", "ok"}, {"gameVariableVersion", 2.5}, {"cohortId", 4}, {"gameVariables", {{"A", "1"}}}});
    ASSERT_TRUE(InitOnce());
    ASSERT_EQ(srv.targets.size(), 1u);
    const std::string& t = srv.targets[0];
    const std::vector<std::string> order = {"gameId=game-1",
                                            "uniqueId=",
                                            "gameVariableVersion=2.5",
                                            "cohortId=0",
                                            "buildVersion=",
                                            "isNewsFeedRequired=false",
                                            "language=Portugu%C3%AAs%20%26%20co"};
    // Each search starts where the last field was found, so a field that appears too early in the
    // query is not found and fails the test.
    std::size_t at = 0;
    for (const auto& field : order) {
        auto found = t.find(field, at);
        ASSERT_NE(found, std::string::npos) << field << " in " << t;
        at = found;
    }
    EXPECT_EQ(GameVariableAPI::GetVariableValue("A"), "1");
    // The cohort from the reply replaces the stored -1.
    EXPECT_EQ(KVPlayerPref::GetInt(GameVariableAPI::LOCAL_COHORT_KEY), 4);
}

TEST_F(GameVariableAPITest, BadRepliesFallBackToSavedCopyThenShippedDocument) {
    Ship({{"gameVariables", {{"Source", "shipped"}}}});
    struct Case {
        const char* what;
        std::function<void(FakeServices&)> reply;
    };
    // The replies fail at different stages: one deciphers but reports FAIL, one is cut to 10
    // characters, which is no whole number of Base64 groups, one uses a foreign key and vector,
    // and one is an HTTP error. The outcome must be the same for all four.
    const Case cases[] = {
        {"status FAIL",
         [](FakeServices& s) {
             s.Reply({{"status", "FAIL"}, {"gameVariables", {{"Source", "x"}}}});
         }},
        {"truncated", [](FakeServices& s) { s.Set(CryptoUtil::EncryptData(R"({"a":1})")->substr(0, 10)); }},
        {"wrong key",
         [](FakeServices& s) {
             s.Set(*CryptoUtil::EncryptData(R"({"gameVariables":{"Source":"x"}})", std::string(32, 'k'),
                                            std::string(16, 'v'), CryptoUtil::PaddingMode::PKCS7));
         }},
        {"server error", [](FakeServices& s) { s.Set("", 500); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartGame();
        // A saved copy would be read ahead of the shipped document, so it is removed before the
        // reply is set.
        fs::remove(pluginsDir() + "/GameVariable_JSON.bin");
        c.reply(srv);
        ASSERT_TRUE(InitOnce());
        EXPECT_EQ(GameVariableAPI::GetVariableValue("Source"), "shipped");
    }
    // A good reply with a new version is saved; a later failure reads the saved copy over the shipped one.
    RestartGame();
    srv.Reply({{"status", "ok"}, {"gameVariableVersion", 7}, {"gameVariables", {{"Source", "saved"}}}});
    ASSERT_TRUE(InitOnce());
    // The stored version shows that the copy was written, which the failing run below relies on.
    EXPECT_EQ(KVPlayerPref::GetFloat(GameVariableAPI::LOCAL_VERSION_KEY), 7.0f);
    RestartGame();
    srv.Reply({{"status", "FAIL"}});
    ASSERT_TRUE(InitOnce());
    EXPECT_EQ(GameVariableAPI::GetVariableValue("Source"), "saved");
    EXPECT_TRUE(Logged("Initialize->>Unable To get data from server, Trying Local data"));
}

TEST_F(GameVariableAPITest, ASavedCopyWithAFieldOfTheWrongTypeGivesWayToTheShippedDocument) {
    Ship({{"gameVariables", {{"Source", "shipped"}}}});
    const std::string saved = pluginsDir() + "/GameVariable_JSON.bin";
    // Both documents decipher and parse as JSON; only the type of one field is wrong. The first
    // has text where cohortId needs a number, the second has text where gameVariables needs an
    // object.
    for (const nlohmann::json& bad :
         {nlohmann::json{{"cohortId", "three"}, {"gameVariables", {{"Source", "saved"}}}},
          nlohmann::json{{"gameVariables", "Source=saved"}}}) {
        SCOPED_TRACE(bad.dump());
        RestartGame();
        fs::create_directories(pluginsDir());
        std::ofstream(saved, std::ios::binary) << *CryptoUtil::EncryptData(bad.dump());
        // The version goes out with each request and describes the saved copy, so it has to
        // disappear together with an unusable one.
        KVPlayerPref::SetFloat(GameVariableAPI::LOCAL_VERSION_KEY, 7);
        srv.Set("", 500);
        ASSERT_TRUE(InitOnce());
        EXPECT_EQ(GameVariableAPI::GetVariableValue("Source"), "shipped");
        EXPECT_FALSE(fs::exists(saved));
        EXPECT_FALSE(KVPlayerPref::HasKey(GameVariableAPI::LOCAL_VERSION_KEY));
        EXPECT_TRUE(Logged("Saved copy is unusable"));
    }
}

TEST_F(GameVariableAPITest, NothingAnywhereGivesAnEmptyDocument) {
    srv.Set("", 500);
    // Before initialisation a lookup gives no value and logs the reason. After a start that found
    // no document it still gives none.
    EXPECT_FALSE(GameVariableAPI::GetVariableValue("X"));
    EXPECT_TRUE(Logged("GetVariableValue->>Game Variable API has been not Initialized"));
    ASSERT_TRUE(InitOnce());
    EXPECT_TRUE(Logged("Initialize->>Unable to load Game Variable Data"));
    EXPECT_FALSE(GameVariableAPI::GetVariableValue("X"));
    // A name without an extension is refused with a log line of its own.
    EXPECT_FALSE(PluginsManager::GetFileData("LocalizationCSV"));
    EXPECT_TRUE(Logged("GetFileData->>File extension is missing in filename: LocalizationCSV"));
}

TEST_F(GameVariableAPITest, VersionIsStoredOnlyWhenTheCopyIsSaved) {
    fs::create_directories(pluginsDir() + "/GameVariable_JSON.bin");  // a folder where the file would go
    srv.Reply({{"status", "ok"}, {"gameVariableVersion", 3}, {"gameVariables", {{"A", "1"}}}});
    ASSERT_TRUE(InitOnce());
    EXPECT_EQ(GameVariableAPI::GetVariableValue("A"), "1");
    // The variables work from memory in this run, but the version stays at 0 because no copy
    // reached the disk. Once the folder is gone, the next run saves the file and stores 3.
    EXPECT_EQ(KVPlayerPref::GetFloat(GameVariableAPI::LOCAL_VERSION_KEY), 0.0f);
    fs::remove_all(pluginsDir() + "/GameVariable_JSON.bin");
    RestartGame();
    ASSERT_TRUE(InitOnce());
    EXPECT_EQ(KVPlayerPref::GetFloat(GameVariableAPI::LOCAL_VERSION_KEY), 3.0f);
    EXPECT_TRUE(fs::is_regular_file(pluginsDir() + "/GameVariable_JSON.bin"));
}

TEST_F(GameVariableAPITest, ChangedTagReplacesTheContentFileRequiredOnesFirst) {
    const std::string cdn = pluginsDir() + "/CDN_Files/";
    srv.files["Offers/a.txt"] = "new offers";
    srv.files["b.txt"] = CryptoUtil::ToBase64(Deflate("inflated b"));
    fs::create_directories(cdn + "Offers");
    { std::ofstream(cdn + "Offers/a.txt") << "old offers"; }
    // The stored tag v1 differs from v2 in the reply, and that difference is what triggers the
    // replacement.
    KVPlayerPref::SetString("Offers/a.txt_local_md5", "v1");
    int allRequired = 0;
    std::vector<std::string> completed;
    GameBalancingPlugin::OnAllRequiredFilesDownloadComplete += [&] { ++allRequired; };
    GameBalancingPlugin::OnFileDownloadComplete += [&](const std::string& n) { completed.push_back(n); };
    auto b = Entry("b.txt", "m1");
    // The capitals here and the blanks in " 1 " above are both accepted, so the flags are read
    // leniently. The served file is Base64 around a zlib stream, matching this flag.
    b["isCompressed"] = "YES";
    srv.Reply({{"status", "ok"}, {"files", {Entry("Offers/a.txt", "v2", " 1 "), b}}});
    ASSERT_TRUE(InitOnce());
    EXPECT_FALSE(fs::exists(cdn + "Offers/a.txt"));  // deleted before the new one arrives
    // The new tag is stored when the download is decided, before the file has arrived; a download
    // that fails resets it to "0".
    EXPECT_EQ(KVPlayerPref::GetString("Offers/a.txt_local_md5"), "v2");
    ASSERT_TRUE(FramesUntil([&] { return completed.size() == 2; }));
    // The order is fixed here: the required file completes before the optional one. Only one file
    // is required, so the event for all required files fires once.
    EXPECT_EQ(completed, (std::vector<std::string>{"Offers/a.txt", "b.txt"}));
    EXPECT_EQ(allRequired, 1);
    EXPECT_EQ(PluginsManager::GetFileData("Offers/a.txt"), "new offers");
    EXPECT_EQ(PluginsManager::GetFileData("b.txt"), "inflated b");
    EXPECT_TRUE(GameBalancingPlugin::IsAllFilesDownloaded());

    // Same tags, files present: nothing is fetched again.
    RestartGame();
    ASSERT_TRUE(InitOnce());
    // A few spare frames give an unwanted fetch time to show up. The hit counts cover both runs,
    // so 1 means that only the first run asked.
    Frames(5);
    EXPECT_EQ(srv.Hits("Offers/a.txt"), 1);
    EXPECT_EQ(srv.Hits("b.txt"), 1);
}

TEST_F(GameVariableAPITest, FailedDownloadResetsTheTagAndReadsFallBackToTheShippedCopy) {
    WriteContent("Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/missing.txt", "shipped copy");
    // The server holds no file of this name and answers 404.
    srv.Reply({{"status", "ok"}, {"files", {Entry("missing.txt", "v9")}}});
    ASSERT_TRUE(InitOnce());
    // "0" does not match the v9 of the reply, so the tags differ again on the next start.
    ASSERT_TRUE(FramesUntil([] { return KVPlayerPref::GetString("missing.txt_local_md5") == "0"; }));
    EXPECT_EQ(PluginsManager::GetFileData("missing.txt"), "shipped copy");
}

// Each file comes from its own address: one on a content host of its own (here another loopback port) is
// fetched from there; one that is not http or https is never asked and fails as a download does.
TEST_F(GameVariableAPITest, EachFileComesFromItsOwnAddressAndOnlyTheWebIsAsked) {
    FakeServices other;
    // The second server has its own port and its own hit counts, so it can show which host was
    // asked.
    other.files["away.txt"] = "from the other host";
    srv.files["here.txt"] = "from the variables host";
    const std::string shipped = "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/";
    WriteContent(shipped + "away.txt", "shipped away");
    WriteContent(shipped + "ftp.txt", "shipped ftp");
    WriteContent(shipped + "local.txt", "shipped local");
    fs::create_directories(pluginsDir());
    const std::string secret = fs::absolute(pluginsDir() + "/secret.txt").string();
    { std::ofstream(secret) << "a local file"; }
    auto away = Entry("away.txt", "v2");
    away["cdnUrl"] = other.url("/cdn/away.txt");
    auto ftp = Entry("ftp.txt", "v2");
    // Drops the four letters of "http" and puts "ftp" in their place. Host, port and path stay
    // those of a file that exists, so a request sent there would show as a second hit.
    ftp["cdnUrl"] = "ftp" + other.url("/cdn/away.txt").substr(4);
    auto local = Entry("local.txt", "v2");
    // The target exists and has its own text, so reading it would show up in the content. The
    // capitals check that the scheme is refused in any case.
    local["cdnUrl"] = "FILE://" + secret;
    std::vector<std::string> completed;
    GameBalancingPlugin::OnFileDownloadComplete += [&](const std::string& n) { completed.push_back(n); };
    // The refused entries stand before and between the good ones, so a refusal must not stop the
    // rest of the list.
    srv.Reply({{"status", "ok"}, {"files", {ftp, away, local, Entry("here.txt", "v1")}}});
    ASSERT_TRUE(InitOnce());
    ASSERT_TRUE(FramesUntil([&] { return completed.size() == 2; }));
    // Downloads may finish in either order, so the names are sorted before the comparison.
    std::sort(completed.begin(), completed.end());
    EXPECT_EQ(completed, (std::vector<std::string>{"away.txt", "here.txt"}));
    EXPECT_EQ(other.Hits("away.txt"), 1) << "the ftp address on the same port was never asked";
    EXPECT_EQ(PluginsManager::GetFileData("away.txt"), "from the other host");
    EXPECT_EQ(PluginsManager::GetFileData("here.txt"), "from the variables host");
    for (const char* name : {"ftp", "local"}) {
        SCOPED_TRACE(name);
        // A refused address leaves the same state as a failed download: the tag is "0" and reads
        // give the shipped copy.
        EXPECT_EQ(KVPlayerPref::GetString(std::string(name) + ".txt_local_md5"), "0");
        EXPECT_EQ(PluginsManager::GetFileData(std::string(name) + ".txt"), std::string("shipped ") + name);
        EXPECT_EQ(
            CountLogged("is not http or https; the file is not fetched, fileName: " + std::string(name)), 1);
    }
}

// A hostile reply names files that inflate far past any real one (64 MiB of zeros in about 64 KB), one
// enciphered as raw bytes, one as Base64 text: each stops at the bound with one line and is not read again
// another way; nothing is written, reads keep the shipped copies, and the file beside them still arrives.
TEST_F(GameVariableAPITest, AFileInflatingPastTheBoundStopsThereAndTheShippedCopyIsKept) {
    const std::string bomb = testsupport::ZlibOfZeros(std::size_t{64} << 20);
    // The packed form must stay small, below 1 MiB, so that the limit is met while inflating and
    // not by the size of the download.
    ASSERT_LT(bomb.size(), std::size_t{1} << 20);
    const std::string shipped = "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/";
    // EncryptData returns Base64, and unpacking it gives the raw bytes that isContentInBytes
    // announces. The second file skips the cipher and is served as Base64 text, so both reading
    // paths meet the limit.
    srv.files["ciphered.txt"] = *CryptoUtil::FromBase64(*CryptoUtil::EncryptData(bomb));
    srv.files["text.txt"] = CryptoUtil::ToBase64(bomb);
    srv.files["good.txt"] = CryptoUtil::ToBase64(Deflate("a real file"));
    auto ciphered = Entry("ciphered.txt", "v2");
    ciphered["isEncrypted"] = ciphered["isCompressed"] = "yes";
    ciphered["isContentInBytes"] = true;
    auto text = Entry("text.txt", "v2");
    auto good = Entry("good.txt", "v2");
    text["isCompressed"] = good["isCompressed"] = "yes";
    for (const char* name : {"ciphered.txt", "text.txt"}) WriteContent(shipped + name, "shipped copy");
    std::vector<std::string> completed;
    GameBalancingPlugin::OnFileDownloadComplete += [&](const std::string& n) { completed.push_back(n); };
    srv.Reply({{"status", "ok"}, {"files", {ciphered, text, good}}});
    ASSERT_TRUE(InitOnce());
    // Waits for both failures and for the good file, since they may come in any order.
    ASSERT_TRUE(FramesUntil(
        [&] { return CountLogged("DownloadFile_Bytes->>Exception") == 2 && !completed.empty(); }));
    // More frames pass so that a late completion for either oversized file would still be caught
    // by the exact list below.
    Frames(5);
    EXPECT_EQ(completed, (std::vector<std::string>{"good.txt"}));
    EXPECT_EQ(PluginsManager::GetFileData("good.txt"), "a real file");
    // The limit comes from the constant, so the expected text follows a change of its value. Two
    // lines mean one for each oversized file.
    EXPECT_EQ(
        CountLogged("inflates past " + std::to_string(Util::kMaxInflatedBytes) + " bytes; it is not used"),
        2);
    EXPECT_FALSE(Logged("Unable to decompress file data trying with string now"));
    for (const char* name : {"ciphered.txt", "text.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(srv.Hits(name), 1);
        EXPECT_FALSE(fs::exists(pluginsDir() + "/CDN_Files/" + name));
        EXPECT_EQ(PluginsManager::GetFileData(name), "shipped copy");
        // The tag stays at v2, unlike the reset to "0" after a failed download: here the file did
        // arrive and failed only while being unpacked.
        EXPECT_EQ(KVPlayerPref::GetString(std::string(name) + "_local_md5"), "v2") << "asked again next run";
    }
}

TEST_F(GameVariableAPITest, NamesThatLeaveTheContentFolderAreNeverWritten) {
    // The names cover a leading step up, an absolute path, a climb from inside, a backslash and an
    // empty path part. In "a/../../b.txt" one step down and two up end one level above the content
    // folder.
    for (const char* name : {"../escape.txt", "/etc/x.txt", "a/../../b.txt", "a\\b.txt", "a//b.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CDNFileInfo::IsSafeRelativeName(name));
        // The entry is still built from such a name, but it is marked as not to be downloaded and
        // has an empty local path.
        CDNFileInfo entry(nlohmann::json{{"name", name}, {"cdnUrl", "http://127.0.0.1:1/x"}, {"md5", "1"}});
        EXPECT_FALSE(entry.shouldDownloadFile);
        EXPECT_EQ(entry.GenerateLocalPath(), "");
    }
    // Plain subfolders remain allowed, so the check must not refuse each name that has a slash.
    EXPECT_TRUE(CDNFileInfo::IsSafeRelativeName("LocalizationData/LocalizationCSV.csv"));
}

TEST_F(GameVariableAPITest, FirstOfflineStartUsesTheShippedDocumentWithoutDownloads) {
    // The shipped document lists a required file, with the flag as a number this time.
    Ship({{"gameVariables", {{"V", "shipped"}}}, {"files", {Entry("c.txt", "s1", 1)}}});
    srv.Set("", 500);
    KVPlayerPref::SetString(GameVariableAPI::BUILD_VERSION_KEY, "old-build");
    ASSERT_TRUE(InitOnce());
    // The tag is stored although nothing is fetched, and the required files count as complete, so
    // an offline first start does not wait for downloads.
    EXPECT_EQ(KVPlayerPref::GetString("c.txt_local_md5"), "s1");
    EXPECT_TRUE(GameBalancingPlugin::IsAllRequiredFilesDownloadComplete());
    Frames(5);
    EXPECT_EQ(srv.Hits("c.txt"), 0);
    EXPECT_EQ(PluginsManager::GetVariableValue("V"), "shipped");
    // Falling back to the shipped document does not write it out as a saved copy.
    EXPECT_FALSE(fs::exists(pluginsDir() + "/GameVariable_JSON.bin"));
}

}  // namespace

namespace {

TEST_F(GameVariableAPITest, ATypedVariableConvertsItsTextOrGivesTheDefault) {
    using KVPlugins::GameBalancing::GameBalancingPlugin;
    // The values are set directly, without a server or a reply. They are held as text, and each
    // typed read converts that text on request.
    PluginsManager::SetGameVariables(
        {{"n", "42"}, {"f", " 2.5"}, {"b", "true"}, {"bad", "4x"}, {"empty", ""}});
    EXPECT_EQ(PluginsManager::GetVariableValue<int>("n"), 42);
    EXPECT_FLOAT_EQ(PluginsManager::GetVariableValue<float>("f"), 2.5f);
    EXPECT_TRUE(PluginsManager::GetVariableValue<bool>("b"));
    EXPECT_EQ(PluginsManager::GetVariableValue<std::string>("n"), "42");
    // Text that converts only in part, empty text and an unknown name are treated alike: the short
    // form gives 0, and the form with a default gives 7. "4x" is not cut down to 4.
    for (const char* name : {"bad", "empty", "missing"}) {
        EXPECT_EQ(PluginsManager::GetVariableValue<int>(name), 0) << name;
        EXPECT_EQ(GameBalancingPlugin::GetVariableValue<int>(name, 7), 7) << name;
    }
    EXPECT_EQ(GameBalancingPlugin::GetVariableValue<int>("n", 7), 42);
    EXPECT_TRUE(Logged("String '4x' was not recognized as a valid value."));
    // Empties the variables again so that the values set above are not left behind.
    PluginsManager::SetGameVariables({});
}

}  // namespace

namespace {

// Needs no fixture, since the check looks only at the text of the address.
TEST(ContentAddressTest, OnlyHttpAndHttpsInAnyCaseAreWebAddresses) {
    // The whole scheme has to match, not just its first letters: "httpx" is refused although it
    // begins with "http". A leading blank is not trimmed, and a path without a scheme does not
    // count as a web address.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8480/cdn/a.txt", true},
        {"HTTPS://127.0.0.1:8443", true},
        {"hTtP://127.0.0.1/x", true},
        {"ftp://127.0.0.1:8480/a.txt", false},
        {"file:///etc/passwd", false},
        {"httpx://127.0.0.1/a.txt", false},
        {" http://127.0.0.1/a.txt", false},
        {"/cdn/a.txt", false},
        {"", false},
    };
    for (const auto& [url, web] : cases) EXPECT_EQ(CDNFileInfo::IsWebAddress(url), web) << url;
}

}  // namespace
