/*
 * Follows news entries from the service's encrypted reply to the list the menu gets and the
 * pictures on disk and in memory, with a fake server behind it. Serve restarts the game, publishes
 * a reply and waits for initialisation; Prepare then asks for the list and waits for it, fetching
 * missing pictures on the way. Saved files outlast the restart, so a second Serve in one test
 * shows how new entries are compared with earlier ones. The server's hit counts tell a download
 * from the reuse of a saved file.
 */
#include <filesystem>
#include <fstream>

#include "PictureServer.h"
#include "PluginsTest.h"
#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/newsfeed/NewsFeed.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"

using namespace KVPlugins;
using GameBalancing::GameBalancingPlugin;
using GameVariables::GameVariableAPI;
namespace fs = std::filesystem;

namespace {

class NewsHost : public engine::Behaviour {};
ENGINE_COMPONENT(NewsHost) {}

class NewsFeedTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        StartHost();
        png = pluginstest::PictureServer::Png();
    }
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        // Creates the host again for the newly started game, after the base class has done its
        // part, as SetUp does for the first one.
        StartHost();
    }
    static void StartHost() {
        KVRuntarManager::Initialize(engine::GameObject::Create("KVPluginManager")->AddComponent<NewsHost>());
    }
    /// An entry whose three pictures the fake serves as "<id>-banner.png" and so on.
    nlohmann::json Entry(int id, int position, const nlohmann::json::object_t& extra = {}) {
        const std::string stem = std::to_string(id) + "-";
        nlohmann::json e = {{"feedId", id},
                            {"position", position},
                            {"feedVersion", 1},
                            {"feedName", "news" + std::to_string(id)},
                            {"urlBanner", srv.url(stem + "banner.png")},
                            {"urlThumbnail", srv.url(stem + "thumb.jpg")},
                            {"urlPreview", srv.url(stem + "preview")},
                            {"callOfAction", R"({"m_callType":2})"}};
        // Building an entry also publishes its pictures, with PNG bytes whatever the extension
        // says. A test that wants a broken picture must therefore replace it after calling Entry,
        // or this line would restore the good one.
        for (const char* p : {"banner.png", "thumb.jpg", "preview"}) srv.Put(stem + p, png);
        // The extra fields win: a new key such as language is added, and an existing one such as
        // urlBanner is replaced.
        e.update(nlohmann::json(extra));
        return e;
    }
    /// One start of the game, initialised over HTTP with the news in the reply.
    void Serve(const std::vector<nlohmann::json>& feeds, bool downloadImages = false) {
        // The fake server is a fixture member and is not restarted with the game, so its pictures
        // and hit counts carry over from one Serve to the next.
        RestartGame();
        srv.SetGameVariables(*CryptoUtil::EncryptData(
            nlohmann::json{{"status", "ok"}, {"gameVariables", {{"A", "1"}}}, {"newsFeeds", feeds}}.dump()));
        bool done = false;
        // Waiting for this callback means the reply has been handled; with downloadImages set,
        // pictures may still be arriving afterwards.
        GameVariableAPI::Initialize(
            "game-1", srv.gvUrl(), downloadImages, [&done] { done = true; }, true);
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }
    // Keeps three outcomes apart: no callback, a callback without a list because no document
    // exists, and a callback with an empty list.
    struct Delivery {
        bool called = false;
        std::optional<NewsFeedList> list;
        bool any = false;
    };
    Delivery Prepare(bool loadInMemory = false) {
        Delivery d;
        PluginsManager::GetNewsFeedList(
            [&d](const std::optional<NewsFeedList>& list, bool any) {
                d.called = true;
                d.list = list;
                d.any = any;
            },
            loadInMemory);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(FramesUntil([&] { return d.called; }));
        return d;
    }
    std::string Folder(int id, const std::string& language = "en") const {
        return pluginsDir() + "/News_Feeds_Images/" + std::to_string(id) + "/" + language + "/";
    }
    static std::string Head(const std::string& path, size_t n) {
        std::ifstream in(path, std::ios::binary);
        // If the file is missing or shorter than n, the rest stays zero bytes, so a comparison
        // with a picture signature fails cleanly.
        std::string s(n, '\0');
        in.read(s.data(), static_cast<std::streamsize>(n));
        return s;
    }

    pluginstest::PictureServer srv;
    std::string png;
};

TEST_F(NewsFeedTest, EntriesComeOutInPositionOrderAndARepeatedPositionLosesTheList) {
    // Positions 5, 1 and 3 for ids 10, 11 and 12 come out as 11, 12, 10.
    Serve({Entry(10, 5), Entry(11, 1), Entry(12, 3)});
    auto d = Prepare();
    ASSERT_TRUE(d.list);
    ASSERT_EQ(d.list->size(), 3u);
    EXPECT_TRUE(d.any);
    EXPECT_EQ((*d.list)[0]->Id(), 11);
    EXPECT_EQ((*d.list)[1]->Id(), 12);
    EXPECT_EQ((*d.list)[2]->Id(), 10);
    EXPECT_EQ((*d.list)[0]->CallOfAction(), R"({"m_callType":2})");

    // Ids 20 and 21 share position 2. Entry 22 is lost with them, though its own position is
    // unique, and the list arrives empty rather than absent.
    Serve({Entry(20, 2), Entry(21, 2), Entry(22, 1)});
    EXPECT_TRUE(Logged("ParseNewsFeedsFromJSON->>Exception: "));
    d = Prepare();
    EXPECT_TRUE(d.called);
    ASSERT_TRUE(d.list);
    EXPECT_TRUE(d.list->empty());
    EXPECT_FALSE(d.any);
    EXPECT_EQ(GameVariableAPI::GetVariableValue("A"), "1");  // the rest of the document stands
}

TEST_F(NewsFeedTest, FieldsReadAsTheServiceWritesThem) {
    // Numbers may come as padded text and flags as yes or no in any case seen here. An unreadable
    // number reads as 0, while a missing one reads as -1 in the bare entry below.
    auto feed = NewsFeed::Create({{"feedId", " 7 "},
                                  {"position", "x"},
                                  {"feedVersion", "2.5"},
                                  {"feedName", "promo"},
                                  {"isNew", " YES "},
                                  {"isExternalURL", "no"},
                                  {"language", ""}});
    EXPECT_EQ(feed->Id(), 7);
    EXPECT_EQ(feed->Position(), 0);  // present but unreadable
    EXPECT_FLOAT_EQ(feed->Version(), 2.5f);
    EXPECT_TRUE(feed->isNewsFeedNew);
    EXPECT_FALSE(feed->isExternalUrl);
    EXPECT_EQ(feed->Language(), "en");
    EXPECT_EQ(feed->newsFeedLocalDataFolder, Folder(7));
    // Create has an effect on disk: it makes the entry's picture folder, here under the default
    // language because the given one is empty.
    EXPECT_TRUE(fs::is_directory(Folder(7)));
    EXPECT_TRUE(feed->CanShow());

    auto bare = NewsFeed::Create(nlohmann::json::object());
    EXPECT_EQ(bare->Id(), -1);
    EXPECT_EQ(bare->Position(), -1);
    EXPECT_FLOAT_EQ(bare->Version(), -1.0f);

    // The flag is stored under the entry's name and not its id, so a new object with the same name
    // finds it.
    KVPlayerPref::SetBool("promo_canShow", false);
    auto hidden = NewsFeed::Create({{"feedId", 7}, {"feedName", "promo"}});
    EXPECT_FALSE(hidden->CanShow());
    // Deletes the stored key instead of writing true, which brings back the default of being
    // shown.
    hidden->Reset_CanShowFlag();
    EXPECT_TRUE(hidden->CanShow());
    EXPECT_FALSE(KVPlayerPref::HasKey("promo_canShow"));
}

TEST_F(NewsFeedTest, PictureFileNamesKeepOnlyAnExactKnownExtension) {
    // The extension must match in case and stand at the very end, so a.PNG and a.png?v=2 both fall
    // back to jpg. The rest of the address does not reach the file name, as the entry with ../ in
    // it shows.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/a.png", "banner.png"},        {"http://h/a.jpeg", "banner.jpeg"},
        {"http://h/a.jpg", "banner.jpg"},        {"http://h/a.PNG", "banner.jpg"},
        {"http://h/a.png?v=2", "banner.jpg"},    {"http://h/noextension", "banner.jpg"},
        {"http://h/a.png/../../x", "banner.jpg"}};
    for (const auto& [address, name] : cases)
        EXPECT_EQ(NewsFeed::getFileName("banner", address), name) << address;
}

TEST_F(NewsFeedTest, PicturesAreFetchedOnceAndSavedInTheEncodingTheirNameSays) {
    // The upper-case extension is not a known one, so the PNG bytes have to be encoded again to
    // suit the name banner.jpg.
    srv.Put("9-banner.PNG", png);
    Serve({Entry(9, 1, {{"urlBanner", srv.url("9-banner.PNG")}})});
    auto d = Prepare();
    ASSERT_TRUE(d.list);
    ASSERT_EQ(d.list->size(), 1u);
    auto feed = d.list->front();
    EXPECT_FALSE(feed->TextureBanner());                           // not asked to load
    EXPECT_EQ(Head(Folder(9) + "banner.jpg", 3), "\xFF\xD8\xFF");  // upper-case PNG: saved as JPEG
    EXPECT_EQ(Head(Folder(9) + "thumbnail.jpg", 3), "\xFF\xD8\xFF");
    EXPECT_EQ(Head(Folder(9) + "preview.jpg", 3), "\xFF\xD8\xFF");
    EXPECT_TRUE(feed->IsBannerImageDownloaded() && feed->IsThumbnailImageDownloaded() &&
                feed->IsPreviewImageDownloaded());
    // One request per picture; this is the baseline for the check that a second Prepare adds none.
    EXPECT_EQ(srv.TotalHits(), 3);

    // On disk already: no request; loading into memory reads the saved pictures.
    d = Prepare(true);
    EXPECT_EQ(srv.TotalHits(), 3);
    // This entry came from the first Prepare, yet it has the textures loaded by the second: both
    // lists hand out the same objects.
    ASSERT_TRUE(feed->TextureBanner());
    ASSERT_TRUE(feed->TexturePreview());
    EXPECT_TRUE(feed->textureThumbnail);
    EXPECT_EQ(feed->TextureBanner()->width(), 4);
    PluginsManager::DestroyNewsFeedListImages();
    EXPECT_FALSE(feed->TextureBanner() || feed->TexturePreview() || feed->textureThumbnail);
    EXPECT_TRUE(Logged("DestroyNewsFeedListImages->>Successfully Deleted News Feed Images"));

    Serve({Entry(3, 1)});
    Prepare();
    // A lower-case .png address keeps its extension, and the saved file starts with the PNG
    // signature to match.
    EXPECT_EQ(Head(Folder(3) + "banner.png", 4), "\x89PNG");
}

TEST_F(NewsFeedTest, FailedPicturesLeaveNoFileAndAreTriedAgain) {
    auto entry = Entry(4, 1);
    srv.Put("4-banner.png", "", 404);
    // Half a PNG arrives as a normal reply but cannot be decoded. Were it saved anyway, the file
    // would count as downloaded and the picture would not be fetched again.
    srv.Put("4-thumb.jpg", png.substr(0, png.size() / 2));  // truncated picture
    Serve({entry});
    auto d = Prepare();
    ASSERT_TRUE(d.list);
    EXPECT_EQ(d.list->size(), 1u);  // still delivered, without those pictures
    EXPECT_FALSE(fs::exists(Folder(4) + "banner.png"));
    EXPECT_FALSE(fs::exists(Folder(4) + "thumbnail.jpg"));
    EXPECT_TRUE(fs::exists(Folder(4) + "preview.jpg"));
    Prepare();
    // The second Prepare asks again for the two pictures that failed and leaves the saved preview
    // alone: 2, 2 and 1 hits.
    EXPECT_EQ(srv.Hits("4-banner.png"), 2);
    EXPECT_EQ(srv.Hits("4-thumb.jpg"), 2);
    EXPECT_EQ(srv.Hits("4-preview"), 1);

    // Offline: entries still come, nothing is fetched.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    d = Prepare();
    ASSERT_TRUE(d.list);
    EXPECT_EQ(d.list->size(), 1u);
    // The banner is still missing, but being offline keeps the count at 2.
    EXPECT_EQ(srv.Hits("4-banner.png"), 2);
}

TEST_F(NewsFeedTest, ChangedVersionOrLanguageReplacesTheEntrysPicturesOthersStay) {
    // Downloads are switched on, so initialisation fetches the pictures without Prepare. They may
    // land after Serve has returned, hence the wait for nine files.
    Serve({Entry(1, 1), Entry(2, 2), Entry(3, 3, {{"language", "fr"}})}, true);
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& folder : {Folder(1), Folder(2), Folder(3, "fr")})
            for (const char* file : {"banner.png", "thumbnail.jpg", "preview.jpg"})
                if (!fs::exists(folder + file)) return false;
        return true;
    }));
    // Markers stored under the entries' names: the one for news1 must go with its replaced
    // pictures, the one for news2 must stay.
    for (int id : {1, 2}) KVPlayerPref::SetBool("news" + std::to_string(id) + "_isNew", true);
    fs::create_directories(pluginsDir() + "/News_Feeds_Images/77/en");  // an entry no longer listed

    // 1: same version, other language; 2: unchanged; 3: new version; 5: new id.
    const std::vector<nlohmann::json> feeds = {Entry(1, 1, {{"language", "de"}}), Entry(2, 2),
                                               Entry(3, 3, {{"language", "fr"}, {"feedVersion", "2"}}),
                                               Entry(5, 4)};
    // Downloads are off this time. Nothing is fetched again in between, so a missing file below
    // proves a deletion.
    Serve(feeds);
    EXPECT_FALSE(fs::exists(Folder(1) + "banner.png"));
    EXPECT_FALSE(fs::exists(Folder(3, "fr") + "banner.png"));
    EXPECT_TRUE(fs::exists(Folder(2) + "banner.png"));
    EXPECT_FALSE(fs::exists(pluginsDir() + "/News_Feeds_Images/77"));
    EXPECT_FALSE(KVPlayerPref::HasKey("news1_isNew"));
    EXPECT_TRUE(KVPlayerPref::HasKey("news2_isNew"));
    EXPECT_TRUE(Logged("UpdateLocalNewsFeedData->>1, Updating new Images for News Feed:news1, Language:de"));
    EXPECT_TRUE(Logged("DeleteNewsFeedData->>Deleting data for News Feed: 3"));
    // Id 5 was not there before, so it has no earlier data to delete.
    EXPECT_FALSE(Logged("DeleteNewsFeedData->>Deleting data for News Feed: 5"));

    std::ifstream saved(pluginsDir() + "/updated_news_feed_data.txt");
    // Even the version sent as the text "2" must still be text in the saved copy.
    EXPECT_EQ(nlohmann::json::parse(saved), nlohmann::json(feeds));  // the objects exactly as received

    Prepare();
    EXPECT_TRUE(fs::exists(Folder(1, "de") + "banner.png"));
    // Prepare fetches entry 1 a second time into its new language folder, while entry 2 keeps its
    // files and its single hit.
    EXPECT_EQ(srv.Hits("1-banner.png"), 2);
    EXPECT_EQ(srv.Hits("2-banner.png"), 1);
}

TEST_F(NewsFeedTest, ALanguageThatIsNotOneFolderNameKeepsNoPictures) {
    // Each value is a dot name or contains a forward or backward slash, so none can serve as the
    // name of one folder.
    const char* languages[] = {"..", "../../escape", "/tmp/abs", "a/b", "a\\b", "."};
    std::vector<nlohmann::json> feeds;
    int id = 30;
    for (const char* language : languages) {
        // The id is used as the position too, which keeps positions 30 to 35 distinct; a repeated
        // one would empty the list and hide what is tested here.
        feeds.push_back(Entry(id, id, {{"language", language}}));
        ++id;
    }
    // Downloading at initialisation and loading through Prepare are both asked for, so both ways
    // to a picture are covered.
    Serve(feeds, true);
    auto d = Prepare(true);
    ASSERT_TRUE(d.list);
    EXPECT_EQ(d.list->size(), std::size(languages));
    for (const auto& feed : *d.list) {
        SCOPED_TRACE(feed->Language());
        // An empty folder text marks an entry without a place for pictures. It is still delivered,
        // but nothing is requested for it.
        EXPECT_EQ(feed->newsFeedLocalDataFolder, "");
        EXPECT_FALSE(feed->IsBannerImageDownloaded());
        EXPECT_FALSE(feed->TextureBanner());
    }
    EXPECT_EQ(srv.TotalHits(), 0);
    // No picture anywhere, no folder named by the language anywhere.
    for (const auto& e : fs::recursive_directory_iterator(dataDir())) {
        EXPECT_NE(e.path().filename(), "escape") << e.path();
        EXPECT_NE(e.path().filename(), "abs") << e.path();
        EXPECT_FALSE(e.path().extension() == ".jpg" || e.path().extension() == ".png") << e.path();
    }
}

TEST_F(NewsFeedTest, BeforeAnyDocumentAndAfterABadReplyTheMenuStillHearsBack) {
    // Asked before any Serve: the callback still comes, with no list at all instead of an empty
    // one.
    auto d = Prepare();
    EXPECT_TRUE(d.called);
    EXPECT_FALSE(d.list);
    EXPECT_FALSE(d.any);
    EXPECT_TRUE(Logged("PrepareNewsFeedList->>Game Variable API has been not Initialized"));

    // A good reply is kept; a failing one falls back to the saved copy, news included.
    Serve({Entry(1, 1), Entry(2, 2)});
    // Three kinds of bad reply: one that decrypts but reports FAIL, one cut to 8 characters, and
    // one encrypted with its own key, vector and padding instead of the defaults.
    for (const std::string& bad :
         {*CryptoUtil::EncryptData(R"({"status":"FAIL","newsFeeds":[]})"),
          CryptoUtil::EncryptData(R"({"status":"ok"})")->substr(0, 8),
          *CryptoUtil::EncryptData(R"({"status":"ok","newsFeeds":[]})", std::string(32, 'k'),
                                   std::string(16, 'v'), CryptoUtil::PaddingMode::PKCS7)}) {
        // A restart in every round makes the list come from the saved copy and not from memory.
        // Two entries each time also show that the previous bad reply did not overwrite that copy.
        RestartGame();
        srv.SetGameVariables(bad);
        bool done = false;
        GameVariableAPI::Initialize(
            "game-1", srv.gvUrl(), false, [&done] { done = true; }, true);
        ASSERT_TRUE(FramesUntil([&] { return done; }));
        d = Prepare();
        ASSERT_TRUE(d.list);
        EXPECT_EQ(d.list->size(), 2u);
    }
}

}  // namespace
