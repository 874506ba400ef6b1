#include "plugins/newsfeed/NewsFeed.h"

#include <algorithm>
#include <charconv>

#include "core/foundations/TextHelpers.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/NetworkUtil.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;
using KVUtils::Diagnostics::FormatArg;
using Utilities::Bytes;
using Utilities::Util;

namespace {

// A present field that does not parse gives 0.
template <class T>
T ParseNumber(const nlohmann::json& data, const char* key, T absent) {
    auto text = Util::GetValueFromDictonary(data, key);
    if (!text) return absent;
    const std::string s = TextHelpers::Trim(*text);
    T value{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return T{};
    return value;
}

bool IsYes(const nlohmann::json& data, const char* key) {
    return TextHelpers::ToLower(TextHelpers::Trim(Util::GetValueFromDictonary(data, key).value_or(""))) ==
           "yes";
}

std::string BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

std::shared_ptr<NewsFeed> NewsFeed::Create(const nlohmann::json& data) {
    return std::shared_ptr<NewsFeed>(new NewsFeed(data));
}

NewsFeed::NewsFeed(const nlohmann::json& data) : serverNewsFeedData(data) {
    if (!data.is_object()) throw std::runtime_error("news feed entry is not an object");
    id = ParseNumber<int>(data, KEY_FEED_ID, -1);
    position = ParseNumber<int>(data, KEY_POSITION, -1);
    version = ParseNumber<float>(data, KEY_FEED_VERSION, -1.0f);
    name = Util::GetValueFromDictonary(data, KEY_FEED_NAME).value_or("");
    urlThumbnail = Util::GetValueFromDictonary(data, KEY_URL_THUMBNAIL).value_or("");
    urlBanner = Util::GetValueFromDictonary(data, KEY_URL_BANNER).value_or("");
    urlPreview = Util::GetValueFromDictonary(data, KEY_URL_PREVIEW).value_or("");
    callOfAction = Util::GetValueFromDictonary(data, KEY_CALL_OF_ACTION).value_or("");
    language = Util::GetValueFromDictonary(data, KEY_LANGUAGE).value_or("");
    if (language.empty()) language = "en";
    isExternalUrl = IsYes(data, KEY_IS_EXTERNAL_URL);
    isNewsFeedNew = IsYes(data, KEY_IS_NEW);
    KVPlayerPref::CreateInstance();
    canShow = !KVPlayerPref::HasKey(name + "_canShow");
    // The language comes from the server and names a folder: it must stay one folder below the id.
    if (IsSafeFolderName(language)) {
        newsFeedLocalDataFolder = NewsFeedsRootFolder() + std::to_string(id) + "/" + language + "/";
        Util::CreateDirectory(newsFeedLocalDataFolder);
    } else {
        Debug::Log("NewsFeed->>Language is not a usable folder name, pictures are not kept for News Feed: " +
                   name);
    }
}

std::string NewsFeed::NewsFeedsRootFolder() {
    return KVRuntarManager::GetKVPluginsDataFolderPath() + FOLDER_NEWS_FEED_DATA + "/";
}

bool NewsFeed::IsSafeFolderName(const std::string& folder) {
    if (folder.empty() || folder == "." || folder == "..") return false;
    return folder.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string NewsFeed::getFileName(const std::string& stem, const std::string& address) {
    const std::string last =
        address.substr(address.rfind('.') == std::string::npos ? 0 : address.rfind('.') + 1);
    if (last == "jpg" || last == "jpeg" || last == "png") return stem + "." + last;
    return stem + ".jpg";
}

bool NewsFeed::IsImageDownloaded(const std::string& stem, const std::string& address) const {
    return !newsFeedLocalDataFolder.empty() &&
           Util::IsFileExist(newsFeedLocalDataFolder + getFileName(stem, address));
}

bool NewsFeed::IsBannerImageDownloaded() const {
    return IsImageDownloaded(FILE_NAME_BANNER, urlBanner);
}

bool NewsFeed::IsThumbnailImageDownloaded() const {
    return IsImageDownloaded(FILE_NAME_THUMBNAIL, urlThumbnail);
}

bool NewsFeed::IsPreviewImageDownloaded() const {
    return IsImageDownloaded(FILE_NAME_PREVIEW, urlPreview);
}

void NewsFeed::DownloadImages(bool shouldLoadInMemory) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        Debug::Log("NewsFeed->>No routine host, pictures not downloaded for News Feed: " + name);
        return;
    }
    Debug::Log("Downloading Images for News Feed ID: " + std::to_string(id));
    host->StartCoroutine(DownloadImage(urlBanner, FILE_NAME_BANNER, shouldLoadInMemory));
    host->StartCoroutine(DownloadImage(urlThumbnail, FILE_NAME_THUMBNAIL, shouldLoadInMemory));
    host->StartCoroutine(DownloadImage(urlPreview, FILE_NAME_PREVIEW, shouldLoadInMemory));
}

engine::Routine NewsFeed::DownloadImage(std::string address, std::string stem, bool shouldLoadInMemory) {
    return RunDownloadImage(shared_from_this(), std::move(address), std::move(stem), shouldLoadInMemory);
}

engine::Routine NewsFeed::RunDownloadImage(std::shared_ptr<NewsFeed> self, std::string address,
                                           std::string stem, bool shouldLoadInMemory) {
    const std::string fileName = getFileName(stem, address);
    if (self->newsFeedLocalDataFolder.empty()) {
        Debug::Log("NewsFeed->>No picture folder for News Feed: " + self->name + ", fileName: " + fileName);
        co_return;
    }
    const std::string filePath = self->newsFeedLocalDataFolder + fileName;
    std::optional<Bytes> bytes;
    if (!Util::IsFileExist(filePath)) {
        Debug::Log("Trying to Download images from server for News Feed: " + self->name);
        bool done = false;
        NetworkUtil::BytesCallback onReply = [&bytes, &done](const std::optional<Bytes>& body,
                                                             ResponseHeader) {
            bytes = body;
            done = true;
        };
        auto request = NetworkUtil::WebRequest(address, "", 0, onReply, "", HTTPMethod::GET);
        co_await request;
        if (!done) bytes.reset();
        if (bytes && !self->SaveImage(filePath, fileName, *bytes)) bytes.reset();
    } else if (shouldLoadInMemory) {
        Debug::Log("Reading images from Local Storage For News Feed: " + self->name);
        bytes = Util::ReadFile_Bytes(filePath, "NewsFeed->>DownloadImage->>");
    }
    if (shouldLoadInMemory && bytes && !bytes->empty()) {
        self->AssignTexture(address, Util::GetTexture(bytes, false, false));
    } else {
        Debug::Log("NewsFeed->>DownloadImage->>News Feed: " + self->name + ", fileName: " + fileName +
                   ", shouldLoadInMemory: " + BoolText(shouldLoadInMemory));
    }
}

bool NewsFeed::SaveImage(const std::string& filePath, const std::string& fileName, const Bytes& bytes) const {
    if (fileName.empty()) {
        Debug::Log("FileName is null");
        return false;
    }
    engine::Texture2D picture;
    if (!picture.LoadImage(bytes)) {
        Debug::LogException("picture for News Feed " + name + " could not be decoded: " + fileName);
        return false;
    }
    const std::vector<std::uint8_t> encoded =
        fileName.find(".png") != std::string::npos ? picture.EncodeToPNG() : picture.EncodeToJPG();
    if (!Util::WriteFile(filePath, encoded, "NewsFeed->>SaveImage->>")) {
        Debug::LogException("picture for News Feed " + name + " could not be saved: " + filePath);
        return false;
    }
    Debug::Log("Saved " + fileName + " for " + std::to_string(id));
    return true;
}

void NewsFeed::AssignTexture(const std::string& address, std::shared_ptr<engine::Texture2D> texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    if (address == urlThumbnail)
        textureThumbnail = std::move(texture);
    else if (address == urlBanner)
        textureBanner = std::move(texture);
    else if (address == urlPreview)
        texturePreview = std::move(texture);
}

void NewsFeed::DeleteStoredIsNewFlagValue() {
    KVPlayerPref::DeleteKey(name + "_isNew");
    KVPlayerPref::Save();
}

void NewsFeed::Reset_CanShowFlag() {
    const std::string key = name + "_canShow";
    if (KVPlayerPref::HasKey(key)) {
        KVPlayerPref::DeleteKey(key);
        KVPlayerPref::Save();
    }
    canShow = !KVPlayerPref::HasKey(key);
}

std::string NewsFeed::ToString() const {
    return "News Feed: " + std::string("\nId: ") + std::to_string(id) +
           "\nVersion: " + FormatArg(version).text().value_or("") + "\nName: " + name +
           "\nPosition: " + std::to_string(position) + "\nUrlThumbnail: " + urlThumbnail +
           "\nUrlBanner: " + urlBanner + "\nUrlPreview: " + urlPreview +
           "\nisExternalUrl: " + BoolText(isExternalUrl) + "\nCallOfAction: " + callOfAction +
           "\nisNew: " + BoolText(isNewsFeedNew) + "\nCanShow: " + BoolText(canShow) +
           "\nLanguage: " + language;
}

}  // namespace KVPlugins
