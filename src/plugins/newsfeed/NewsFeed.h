#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/rendering/Texture2D.h"

namespace KVPlugins {

/// One news announcement of the game-variables reply, with its three pictures kept on disk in a folder
/// per entry id and language. Entries are always held by shared pointer: picture routines keep theirs.
class NewsFeed : public std::enable_shared_from_this<NewsFeed> {
public:
    static constexpr const char* KEY_FEED_ID = "feedId";
    static constexpr const char* KEY_POSITION = "position";
    static constexpr const char* KEY_FEED_VERSION = "feedVersion";
    static constexpr const char* KEY_FEED_NAME = "feedName";
    static constexpr const char* KEY_URL_THUMBNAIL = "urlThumbnail";
    static constexpr const char* KEY_URL_BANNER = "urlBanner";
    static constexpr const char* KEY_URL_PREVIEW = "urlPreview";
    static constexpr const char* KEY_CALL_OF_ACTION = "callOfAction";
    static constexpr const char* KEY_LANGUAGE = "language";
    static constexpr const char* KEY_IS_EXTERNAL_URL = "isExternalURL";
    static constexpr const char* KEY_IS_NEW = "isNew";
    static constexpr const char* FOLDER_NEWS_FEED_DATA = "/News_Feeds_Images";
    static constexpr const char* FILE_NAME_BANNER = "banner";
    static constexpr const char* FILE_NAME_THUMBNAIL = "thumbnail";
    static constexpr const char* FILE_NAME_PREVIEW = "preview";

    int id = -1;
    int position = -1;
    float version = -1;
    std::string name;
    std::string urlThumbnail;
    std::string urlBanner;
    std::string urlPreview;
    std::string callOfAction;
    std::string language = "en";
    bool isNewsFeedNew = false;
    bool isExternalUrl = false;
    bool canShow = true;
    std::shared_ptr<engine::Texture2D> textureBanner;
    std::shared_ptr<engine::Texture2D> textureThumbnail;
    std::shared_ptr<engine::Texture2D> texturePreview;
    /// Empty when the language cannot name a folder: the entry's pictures are then not kept.
    std::string newsFeedLocalDataFolder;
    nlohmann::json serverNewsFeedData;

    /// Reads one element of the "newsFeeds" array and creates the entry's picture folder.
    static std::shared_ptr<NewsFeed> Create(const nlohmann::json& data);

    int Id() const { return id; }
    int Position() const { return position; }
    float Version() const { return version; }
    const std::string& Name() const { return name; }
    const std::string& UrlThumbnail() const { return urlThumbnail; }
    const std::string& UrlBanner() const { return urlBanner; }
    const std::string& UrlPreview() const { return urlPreview; }
    const std::string& CallOfAction() const { return callOfAction; }
    const std::string& Language() const { return language; }
    bool CanShow() const { return canShow; }
    const std::shared_ptr<engine::Texture2D>& TextureBanner() const { return textureBanner; }
    const std::shared_ptr<engine::Texture2D>& TexturePreview() const { return texturePreview; }

    /// Starts the banner, thumbnail and preview routines on the plug-in host.
    void DownloadImages(bool shouldLoadInMemory);
    /// Fetches the picture when its file is missing; loads it into the entry's texture when asked.
    engine::Routine DownloadImage(std::string address, std::string stem, bool shouldLoadInMemory);
    bool IsBannerImageDownloaded() const;
    bool IsThumbnailImageDownloaded() const;
    bool IsPreviewImageDownloaded() const;
    void DeleteStoredIsNewFlagValue();
    void Reset_CanShowFlag();
    std::string ToString() const;

    /// The stem and the address's own extension when it is exactly "jpg", "jpeg" or "png", else ".jpg".
    static std::string getFileName(const std::string& stem, const std::string& address);
    /// A language usable as one folder name: not empty, not "." or "..", no separator.
    static bool IsSafeFolderName(const std::string& name);
    /// The data folder followed by "/News_Feeds_Images/".
    static std::string NewsFeedsRootFolder();

private:
    explicit NewsFeed(const nlohmann::json& data);
    static engine::Routine RunDownloadImage(std::shared_ptr<NewsFeed> self, std::string address,
                                            std::string stem, bool shouldLoadInMemory);
    bool IsImageDownloaded(const std::string& stem, const std::string& address) const;
    void AssignTexture(const std::string& address, std::shared_ptr<engine::Texture2D> texture);
    bool SaveImage(const std::string& filePath, const std::string& fileName,
                   const std::vector<std::uint8_t>& bytes) const;
};

using NewsFeedList = std::vector<std::shared_ptr<NewsFeed>>;

}  // namespace KVPlugins
