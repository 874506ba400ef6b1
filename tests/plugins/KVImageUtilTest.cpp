/*
 * Exercises the picture loader from address to texture: a copy packed with the game is preferred,
 * then the downloaded copy, then a request to a loopback picture server. Load() builds a loader
 * and runs frames until its callback has run; the tests then look at the texture, the server's hit
 * counts, the files in GameImages and the JSON record of entity tags. Old pictures are cleaned
 * when a run first opens that record, so the test of cleaning has to restart the game.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "PictureServer.h"
#include "PluginsTest.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/images/KVImageUtil.h"
#include "plugins/services/KVPref.h"
#include "services/AndroidDevice.h"

using namespace KVPlugins;
using Utilities::KVImageUtil;
namespace fs = std::filesystem;

namespace {

class ImageHost : public engine::Behaviour {};
ENGINE_COMPONENT(ImageHost) {}

class KVImageUtilTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // The environment belongs to the process and would outlast the test, so TearDown removes
        // the variable.
        setenv("HOVREN_ASSETS", assets.str().c_str(), 1);
        StartDevice();
    }
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        StartDevice();
    }
    // Called from both SetUp and OnGameStart, so that the asset folder and the manager's host
    // object are in place at either point.
    void StartDevice() {
        services::AndroidDevice::SetAssetFolder(assets.str());
        KVRuntarManager::Initialize(engine::GameObject::Create("KVPluginManager")->AddComponent<ImageHost>());
    }
    void TearDown() override {
        unsetenv("HOVREN_ASSETS");
        PluginsTest::TearDown();
    }
    struct Result {
        // Tells a callback that delivered no texture from one that has not run yet; both leave
        // `texture` null.
        bool done = false;
        std::shared_ptr<engine::Texture2D> texture;
    };
    /// Loads through a fresh instance and runs frames until its callback has run.
    Result Load(const std::string& url, bool shouldLoadTexture = true) {
        Result r;
        auto util = std::make_shared<KVImageUtil>(url, [&r](std::shared_ptr<engine::Texture2D> t) {
            r.done = true;
            r.texture = std::move(t);
        });
        // `util` is held until this function returns, so the loader stays alive through all the
        // frames of the wait.
        util->DownloadImage(shouldLoadTexture);
        EXPECT_TRUE(FramesUntil([&] { return r.done; }));
        return r;
    }
    void Pack(const std::string& relative, const std::string& bytes) {
        fs::create_directories((assets.path() / relative).parent_path());
        std::ofstream(assets.path() / relative, std::ios::binary) << bytes;
    }
    // With exceptions off, a missing or malformed file gives a discarded value instead of
    // throwing, and contains() is false on it.
    nlohmann::json Record() {
        std::ifstream in(pluginsDir() + "/ImageDownloadedCache.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    static void SetLastAccess(const std::string& path, std::chrono::system_clock::time_point when) {
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
        // The first entry is the access time, in whole seconds; UTIME_OMIT in the second leaves
        // the modification time as it was.
        const struct timespec times[2] = {{s, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    testsupport::TempDir assets{"assets"};
    pluginstest::PictureServer srv;
};

TEST_F(KVImageUtilTest, MissDownloadsAndKeepsTheBodyAsReceivedThenHitsTheCache) {
    const std::string png = pluginstest::PictureServer::Png();
    srv.Put("reward.png", png, 200, "\"tag-1\"");
    const std::string url = srv.url("reward.png");
    auto first = Load(url);
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture->width(), 4);
    EXPECT_TRUE(first.texture->isCompressed());
    const std::string path = KVImageUtil::DownloadedImagePath(url);
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(dataDir()) / "GameImages");
    EXPECT_EQ(fs::path(path).filename().string().size(), 32u);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), png);  // stored without re-encoding
    // The record is keyed by the stored file's name, not by the address, and the tag keeps its own
    // quotes.
    EXPECT_EQ(Record()[fs::path(path).filename().string()], "\"tag-1\"");

    auto second = Load(url);
    ASSERT_TRUE(second.texture);
    // A texture while the count is still 1 can only have come from the local copy.
    EXPECT_EQ(srv.Hits("reward.png"), 1);
    // Texture loading off: present locally, nothing is read and no texture is made.
    auto third = Load(url, false);
    EXPECT_FALSE(third.texture);
    EXPECT_EQ(srv.Hits("reward.png"), 1);
}

TEST_F(KVImageUtilTest, PackedCopiesWinOverTheDownloadedOneAndNeverCauseARequest) {
    const std::string packed = pluginstest::PictureServer::Png(2, 2);
    for (const char* folder : {"assetpack/CDNImages/", "CDNImages/"}) {
        SCOPED_TRACE(folder);
        // Each folder gets its own picture, pack.png or stream.png, so the file packed in the
        // first round cannot answer for the second.
        const std::string name = std::string(folder[0] == 'a' ? "pack" : "stream") + ".png";
        Pack(folder + name, packed);
        const std::string url = srv.url("dir\\" + name);  // a back slash splits the name too
        fs::create_directories(KVImageUtil::GameImagesFolder());
        // The downloaded copy is 8 pixels wide and the packed one 2, so the width shows which of
        // them was read.
        std::ofstream(KVImageUtil::DownloadedImagePath(url), std::ios::binary)
            << pluginstest::PictureServer::Png(8, 8);
        auto r = Load(url);
        ASSERT_TRUE(r.texture);
        EXPECT_EQ(r.texture->width(), 2);
    }
    EXPECT_EQ(srv.TotalHits(), 0);
}

TEST_F(KVImageUtilTest, FailedDownloadsSaveNothingAndTheNextLoadTriesAgain) {
    srv.Put("gone.png", "", 404);
    srv.Put("busy.png", "busy", 503);
    // 204 is a success status without a body, and it counts as a failed download all the same.
    srv.Put("moved.png", "", 204);
    srv.Put("junk.png", "not a picture", 200, "e");
    for (const char* name : {"gone.png", "busy.png", "moved.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Load(srv.url(name)).texture);
        // A failure is not remembered: the second load reaches the server again, which makes two
        // hits.
        EXPECT_FALSE(Load(srv.url(name)).texture);
        EXPECT_EQ(srv.Hits(name), 2);
        EXPECT_FALSE(fs::exists(KVImageUtil::DownloadedImagePath(srv.url(name))));
    }
    EXPECT_TRUE(Logged("Error in downloading file, Error: "));
    // An undecodable body is kept as received but gives no texture.
    EXPECT_FALSE(Load(srv.url("junk.png")).texture);
    EXPECT_TRUE(fs::exists(KVImageUtil::DownloadedImagePath(srv.url("junk.png"))));
    // No network: the error line and no texture, no request.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // This comes last because the network stays unreachable for whatever follows in the test.
    EXPECT_FALSE(Load(srv.url("other.png")).texture);
    EXPECT_EQ(srv.Hits("other.png"), 0);
}

TEST_F(KVImageUtilTest, MissingEntityTagRecordsTheTimeInMilliseconds) {
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 28} + std::chrono::hours{18};
    // With the clock held, the recorded time can be compared for equality instead of within a
    // range.
    engine::WallClock::Freeze(now);
    srv.Put("a.png", pluginstest::PictureServer::Png());
    Load(srv.url("a.png"));
    const std::string member = fs::path(KVImageUtil::DownloadedImagePath(srv.url("a.png"))).filename();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // The time is kept as text, in the place where the entity tag would stand.
    EXPECT_EQ(Record()[member], std::to_string(millis));
    EXPECT_TRUE(Logged("KVImageUtil.UpdateFileInfoInPref()->>Etag is null for Url: " + srv.url("a.png")));
}

TEST_F(KVImageUtilTest, PicturesUnusedForSixteenWholeDaysGoWhenTheRunFirstRecordsADownload) {
    const std::string png = pluginstest::PictureServer::Png();
    for (const char* name : {"old.png", "recent.png", "new.png"}) srv.Put(name, png, 200, name);
    Load(srv.url("old.png"));
    Load(srv.url("recent.png"));
    const std::string oldPath = KVImageUtil::DownloadedImagePath(srv.url("old.png"));
    const std::string recentPath = KVImageUtil::DownloadedImagePath(srv.url("recent.png"));
    const auto now = engine::WallClock::UtcNow();
    // In whole days the ages are 16 and 15: one minute past the sixteenth day is enough to go, an
    // hour short of it is not. The times are set after the loads, because writing and reading the
    // files can move them.
    SetLastAccess(oldPath, now - std::chrono::days{16} - std::chrono::minutes{1});
    SetLastAccess(recentPath, now - std::chrono::days{15} - std::chrono::hours{23});

    // Same run: the record is open already, nothing is cleaned.
    Load(srv.url("new.png"));
    EXPECT_TRUE(fs::exists(oldPath));

    RestartGame();
    Load(srv.url("new.png"));  // present: no download, no record opened
    EXPECT_TRUE(fs::exists(oldPath));
    // A picture not stored yet is needed: its download is the first this run records, and that
    // step does the cleaning.
    srv.Put("fresh.png", png, 200, "f");
    Load(srv.url("fresh.png"));
    EXPECT_FALSE(fs::exists(oldPath));
    EXPECT_TRUE(fs::exists(recentPath));
    // The entry of recent.png also proves that the record could be read, so the absence of old.png
    // is not due to a missing file.
    const auto record = Record();
    EXPECT_FALSE(record.contains(fs::path(oldPath).filename().string()));
    EXPECT_TRUE(record.contains(fs::path(recentPath).filename().string()));
}

TEST_F(KVImageUtilTest, DeleteImageRemovesOnlyTheDownloadedCopy) {
    const std::string png = pluginstest::PictureServer::Png();
    srv.Put("Icon.png", png);
    srv.Put("icon.png", png);
    Load(srv.url("Icon.png"));
    Load(srv.url("icon.png"));
    // Addresses differing only in case are different pictures.
    EXPECT_NE(KVImageUtil::DownloadedImagePath(srv.url("Icon.png")),
              KVImageUtil::DownloadedImagePath(srv.url("icon.png")));

    KVImageUtil::DeleteImage(srv.url("never.png"));
    KVImageUtil::DeleteImage("");
    // Neither an address never loaded nor an empty one logs a line. This must be checked before
    // the real deletion, whose line begins with the same text.
    EXPECT_FALSE(Logged("KVImageUtil.DeleteImage->>"));
    KVImageUtil::DeleteImage(srv.url("Icon.png"));
    EXPECT_TRUE(
        Logged("KVImageUtil.DeleteImage->>IsFileDeleted for url: " + srv.url("Icon.png") + ", result: True"));
    EXPECT_FALSE(fs::exists(KVImageUtil::DownloadedImagePath(srv.url("Icon.png"))));
    EXPECT_TRUE(fs::exists(KVImageUtil::DownloadedImagePath(srv.url("icon.png"))));

    // This picture exists only as a packed copy, so there is no downloaded file to remove and the
    // packed one must remain.
    Pack("CDNImages/packed.png", png);
    KVImageUtil::DeleteImage(srv.url("packed.png"));
    EXPECT_TRUE(fs::exists(assets.path() / "CDNImages/packed.png"));
}

TEST_F(KVImageUtilTest, AddressesWhoseLastPieceNamesNoFileReadNoPackedCopy) {
    // Packing a file makes the CDNImages folder exist, so "..", "." and an empty name would each
    // lead to a real directory if they were joined to it.
    Pack("CDNImages/x.png", pluginstest::PictureServer::Png());
    for (const char* tail : {"..", ".", ""}) {
        SCOPED_TRACE(tail);
        // Only the name is asked for and DownloadImage is not called, so no callback is needed.
        KVImageUtil util(std::string("http://127.0.0.1:1/a/") + tail, nullptr);
        EXPECT_FALSE(util.ImageName());
    }
    EXPECT_EQ(KVImageUtil("http://h/a/b.png", nullptr).ImageName(), "b.png");
    EXPECT_FALSE(KVImageUtil("", nullptr).ImageName());
}

}  // namespace
