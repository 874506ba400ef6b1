/*
 * Finds a picture for a web address in the asset pack, then in streaming assets, then in a cache
 * file named by the address's MD5 digest, and downloads it when none of these exists. The
 * coroutine runs on the plug-in host and shares ownership of its loader, so the loader lives until
 * the callback has run. A downloaded body goes to the cache, and its entity tag is stored under
 * the same digest in one static record. Opening that record first sweeps out cached files whose
 * access time is too old, which is why cache reads stamp that time.
 */
#include "plugins/images/KVImageUtil.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/foundations/TextHelpers.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidUtil.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/NetworkUtil.h"

namespace KVPlugins::Utilities {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { KVImageUtil::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;
namespace fs = std::filesystem;

std::unique_ptr<KVPref> KVImageUtil::lastUsedPrefInstance;

namespace {

// Wall-clock milliseconds since the epoch, used as a substitute tag when a reply carries none.
std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               engine::WallClock::UtcNow().time_since_epoch())
        .count();
}

// Reading a cached picture counts as using it, whatever the file system's access-time policy.
void MarkUsed(const std::string& path) {
    // The first entry is the access time and the second the modification time, so only the access
    // time moves.
    const struct timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Returns nothing when the file cannot be examined, and the clean-up then skips the file instead
// of taking it for an old one.
std::optional<std::chrono::system_clock::time_point> LastAccess(const fs::path& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::seconds(st.st_atim.tv_sec) +
                                                 std::chrono::nanoseconds(st.st_atim.tv_nsec));
}

// Tries the exact name first, then scans ignoring case because HTTP header names are
// case-insensitive: asking for "ETag" also finds "etag".
std::optional<std::string> HeaderValue(const ResponseHeader& header, const std::string& name) {
    if (!header.headers) return std::nullopt;
    if (auto it = header.headers->find(name); it != header.headers->end()) return it->second;
    for (const auto& [key, value] : *header.headers)
        if (TextHelpers::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

}  // namespace

void KVImageUtil::LoadFromUrl(const std::string& imageUrl, Callback onComplete) {
    // The instance must be owned by a shared pointer, because DownloadImage calls shared_from_this
    // to hand ownership to the coroutine.
    std::make_shared<KVImageUtil>(imageUrl, std::move(onComplete))->DownloadImage(true);
}

void KVImageUtil::DownloadImage(bool shouldLoadTexture) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        Debug::Log("KVImageUtil.DownloadImage()->>No routine host, picture not loaded: " + imageUrl);
        // The callback still runs, with a null texture, so the caller is not left waiting.
        if (OnComplete) OnComplete(nullptr);
        return;
    }
    host->StartCoroutine(DownloadImage_Routine(shared_from_this(), shouldLoadTexture));
}

std::optional<std::string> KVImageUtil::ImageName() const {
    if (imageUrl.empty()) return std::nullopt;
    std::string url = imageUrl;
    std::replace(url.begin(), url.end(), '\\', '/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    // "pics/a.png" gives "a.png", and "pics/" gives an empty name that is rejected below.
    std::string name = url.substr(url.rfind('/') + 1);
    // The name only picks a packed copy; one that could climb out of the packed folder names nothing.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return name;
}

// Without a usable name this is just the folder and a slash, so callers check ImageName before
// using the path.
std::string KVImageUtil::StreamingAssetPathForImage() const {
    return std::string(FOLDER_CDN_IMAGES) + "/" + ImageName().value_or("");
}

std::string KVImageUtil::AssetPackPathForImage() const {
    return std::string(FOLDER_ASSET_PACK) + "/" + FOLDER_CDN_IMAGES + "/" + ImageName().value_or("");
}

std::string KVImageUtil::GameImagesFolder() {
    return engine::Application::persistentDataPath() + "/" + FOLDER_GAME_IMAGES;
}

// The digest covers the whole address, so two addresses that both end in "a.png" still get
// separate cache files.
std::string KVImageUtil::DownloadedImagePath(const std::string& url) {
    return GameImagesFolder() + "/" + Util::GenerateMD5FromString(url).value_or("");
}

std::string KVImageUtil::DownloadedImagePath() const {
    return DownloadedImagePath(imageUrl);
}

bool KVImageUtil::IsInAssetPack() const {
    return ImageName() && AndroidUtil::IsFileExistInAssetFolder(AssetPackPathForImage());
}

bool KVImageUtil::IsInStreamingAssets() const {
    return ImageName() && Util::IsFileExistInStreamingAssets(StreamingAssetPathForImage());
}

// Looks in the same order as the presence test in DownloadImage_Routine. An empty packed copy
// counts as missing and the search moves on; an empty cached file is returned as it is, without
// being marked as used.
std::optional<Bytes> KVImageUtil::ReadLocalBytes() const {
    if (ImageName()) {
        if (auto bytes = AndroidUtil::ReadFileBytesFromAndroidAssetFolder(AssetPackPathForImage());
            bytes && !bytes->empty())
            return bytes;
        if (auto bytes = Util::ReadFileFromStreamingAssets(StreamingAssetPathForImage());
            bytes && !bytes->empty())
            return bytes;
    }
    const std::string path = DownloadedImagePath();
    if (!Util::IsFileExist(path)) return std::nullopt;
    auto bytes = Util::ReadFile_Bytes(path, "KVImageUtil->>ReadLocalBytes->>");
    if (bytes && !bytes->empty()) MarkUsed(path);
    return bytes;
}

// Taking self by value keeps the loader alive in the coroutine frame across the await, after
// LoadFromUrl has dropped its own pointer.
engine::Routine KVImageUtil::DownloadImage_Routine(std::shared_ptr<KVImageUtil> self,
                                                   bool shouldLoadTexture) {
    const bool present = self->IsInAssetPack() || self->IsInStreamingAssets() ||
                         Util::IsFileExist(self->DownloadedImagePath());
    std::optional<Bytes> bytes;
    if (present) {
        // When only caching was asked for and a copy exists, nothing is read and the callback gets
        // a null texture.
        if (shouldLoadTexture) bytes = self->ReadLocalBytes();
    } else {
        Debug::Log("KVImageUtil.DownloadImage_Routine()->>Image not found in cache, downloading, name: " +
                   self->ImageName().value_or("") + ", url: " + self->imageUrl);
        std::optional<Bytes> body;
        ResponseHeader header;
        bool done = false;
        // The captured locals live in the coroutine frame, so they keep their addresses while the
        // routine is suspended on the request.
        NetworkUtil::BytesCallback onReply = [&body, &header, &done](const std::optional<Bytes>& b,
                                                                     ResponseHeader h) {
            body = b;
            header = std::move(h);
            done = true;
        };
        auto request = NetworkUtil::WebRequest(self->imageUrl, "", 0, onReply, "", HTTPMethod::GET);
        co_await request;
        if (done && body && header.IsSuccess()) {
            // Saving comes before the move, which leaves body without its contents.
            self->SaveImageToDisk(*body, header);
            bytes = std::move(body);
        } else {
            std::string error = header.error.value_or("");
            // A reply can fail without any error text, so the status stands in, as in "HTTP status
            // 404".
            if (error.empty()) error = "HTTP status " + std::to_string(header.statusCode);
            Debug::Log("Error in downloading file, Error: " + error);
        }
    }
    std::shared_ptr<engine::Texture2D> texture;
    if (shouldLoadTexture) texture = Util::GetTexture(bytes, false, true);
    if (self->OnComplete) self->OnComplete(texture);
}

void KVImageUtil::SaveImageToDisk(const Bytes& bytes, const ResponseHeader& header) const {
    const std::string path = DownloadedImagePath();
    if (bytes.empty()) {
        Debug::Log("KVImageUtil.SaveImageToDisk()->>bytes are null or empty, filePath=" + path);
        return;
    }
    // The first call in a run may open the record and sweep the folder, so that sweep is over
    // before the new file is written.
    UpdateFileInfoInPref(header);
    Util::WriteFile(path, bytes, "KVImageUtil.SaveImageToDisk()->>");
}

void KVImageUtil::UpdateFileInfoInPref(const ResponseHeader& header) const {
    std::string tag = HeaderValue(header, "ETag").value_or("");
    if (tag.empty()) {
        Debug::Log("KVImageUtil.UpdateFileInfoInPref()->>Etag is null for Url: " + imageUrl);
        tag = std::to_string(NowMillis());
    }
    // Members are named by the cached file, so the clean-up finds the member of each file it deletes.
    const std::string fileName = Util::GenerateMD5FromString(imageUrl).value_or("");
    if (fileName.empty()) return;
    CacheRecord().SetString(fileName, tag);
}

KVPref& KVImageUtil::CacheRecord() {
    if (!lastUsedPrefInstance) {
        // The pointer has to be set before the sweep, because DeleteOldImages uses it directly.
        lastUsedPrefInstance = std::make_unique<KVPref>(KVRuntarManager::GetKVPluginsDataFolderPath() + "/" +
                                                        FILE_NAME_CACHE_RECORD);
        DeleteOldImages();
    }
    return *lastUsedPrefInstance;
}

void KVImageUtil::DeleteOldImages() {
    const fs::path folder = GameImagesFolder();
    std::error_code ec;
    // The error-code overload makes a missing folder, as before the first download, a plain false
    // instead of an exception.
    if (!fs::is_directory(folder, ec)) return;
    const auto now = engine::WallClock::UtcNow();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        auto used = LastAccess(entry.path());
        if (!used) continue;
        // Partial days are dropped: 15 days and 23 hours count as 15 and the file stays, while
        // exactly 16 days deletes it. An access time in the future gives a negative count, which
        // also keeps the file.
        const auto days = std::chrono::floor<std::chrono::days>(now - *used).count();
        if (days < DAYS_TO_KEEP_IMAGES) continue;
        if (Util::DeleteFile(entry.path().string())) {
            // The member goes only once its file is really gone, so a file that could not be
            // deleted keeps its tag.
            lastUsedPrefInstance->DeleteKey(entry.path().filename().string());
            Debug::Log("KVImageUtil.DeleteOldImages()->>Deleted picture unused for " + std::to_string(days) +
                       " days: " + entry.path().filename().string());
        }
    }
    lastUsedPrefInstance->Save();
}

// Touches just the cached download; packed copies stay, and an empty or uncached address does
// nothing.
void KVImageUtil::DeleteImage(const std::string& url) {
    if (url.empty()) return;
    const std::string path = DownloadedImagePath(url);
    if (!Util::IsFileExist(path)) return;
    const bool deleted = Util::DeleteFile(path);
    Debug::Log("KVImageUtil.DeleteImage->>IsFileDeleted for url: " + url +
               ", result: " + (deleted ? "True" : "False"));
}

// Dropping the record makes the next CacheRecord call reopen it and sweep the folder again.
void KVImageUtil::ResetForTests() {
    lastUsedPrefInstance.reset();
}

}  // namespace KVPlugins::Utilities
