#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/rendering/Texture2D.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/KVPref.h"
#include "plugins/services/ResponseHeader.h"

namespace KVPlugins::Utilities {

/// Loads a picture by its web address: from a copy packed with the app, else from the download cache
/// ("GameImages" in the persistent data folder, one file per address digest), else from the web, keeping
/// what it downloads. Each load is a short-lived instance that ends with its callback. Main thread only.
class KVImageUtil : public std::enable_shared_from_this<KVImageUtil> {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    static constexpr const char* FOLDER_GAME_IMAGES = "GameImages";
    static constexpr const char* FOLDER_CDN_IMAGES = "CDNImages";
    static constexpr const char* FOLDER_ASSET_PACK = "assetpack";
    static constexpr const char* FILE_NAME_CACHE_RECORD = "ImageDownloadedCache.json";
    /// Cached pictures unused for this many whole days are deleted.
    static constexpr int DAYS_TO_KEEP_IMAGES = 16;

    std::string imageUrl;
    Callback OnComplete;

    /// The entity-tag record, opened on first use in a run.
    static std::unique_ptr<KVPref> lastUsedPrefInstance;

    KVImageUtil(std::string url, Callback onComplete)
        : imageUrl(std::move(url)), OnComplete(std::move(onComplete)) {}

    static void LoadFromUrl(const std::string& imageUrl, Callback onComplete);
    /// Starts the loading routine on the plug-in host.
    void DownloadImage(bool shouldLoadTexture);
    static void DeleteImage(const std::string& url);

    /// The last piece of the address; nothing for an empty address or a piece that names no file.
    std::optional<std::string> ImageName() const;
    std::string StreamingAssetPathForImage() const;
    std::string AssetPackPathForImage() const;
    std::string DownloadedImagePath() const;
    static std::string DownloadedImagePath(const std::string& url);
    static std::string GameImagesFolder();

    static void ResetForTests();

private:
    static engine::Routine DownloadImage_Routine(std::shared_ptr<KVImageUtil> self, bool shouldLoadTexture);
    bool IsInAssetPack() const;
    bool IsInStreamingAssets() const;
    std::optional<Bytes> ReadLocalBytes() const;
    void SaveImageToDisk(const Bytes& bytes, const ResponseHeader& header) const;
    void UpdateFileInfoInPref(const ResponseHeader& header) const;
    static KVPref& CacheRecord();
    static void DeleteOldImages();
};

}  // namespace KVPlugins::Utilities
