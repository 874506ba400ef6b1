/*
 * Loads the shipped configuration from a JSON resource, keeps it as one shared object and answers
 * platform-dependent questions from it. GetInstance starts the path: GetFileName finds the
 * resource, one ReadJsonData reads its text and the other parses it and fills in the running
 * platform. GameId and GetDefaultUrlToSendKVA then choose by that platform. The cached object and
 * the raw text are static state, which a world reset clears.
 */
#include "plugins/services/ProjectManager.h"

#include "engine/Debug.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetProjectManagerWithWorld(engine::World::Phase::Reset,
                                                      [] { ProjectManager::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;

std::shared_ptr<ProjectManager> ProjectManager::_instance;
std::optional<std::string> ProjectManager::originalJsonData;
std::string ProjectManager::defaultKvaBaseUrl = "http://127.0.0.1/DataTracking/";

namespace {
constexpr const char* kNoPlatform = "Please assign Plateform in KVPluginManager Script";
}

// Only a successful load is kept. After a failure the pointer stays null, so the next call
// searches and parses again, and callers must be ready for null.
std::shared_ptr<ProjectManager> ProjectManager::GetInstance() {
    if (!_instance) _instance = ReadJsonData();
    return _instance;
}

std::optional<std::string> ProjectManager::GetFileName() {
    std::string folder = RESOURCE_FOLDER;
    // Drops the trailing "/" of the constant, since the folder is listed without it, while
    // ReadJsonData needs it to join folder and file name.
    folder.pop_back();
    std::optional<std::string> name;
    for (auto* asset : engine::Resources::LoadAll<engine::TextAsset>(folder)) {
        // The name is copied out before the asset is unloaded. There is no early exit, so each
        // listed asset gets unloaded and a later match replaces an earlier one.
        if (asset->name().find("kv_game_info") != std::string::npos) name = asset->name();
        engine::Resources::UnloadAsset(asset);
    }
    return name;
}

// A missing resource, an unreadable one and an empty one all end in null with a log line, and
// leave the raw text as it was.
std::shared_ptr<ProjectManager> ProjectManager::ReadJsonData() {
    auto name = GetFileName();
    Debug::Log("FileName: " + name.value_or(""));
    auto text = name ? Utilities::Util::ReadFileFromResourceFolder(RESOURCE_FOLDER + *name) : std::nullopt;
    if (!text || text->empty()) {
        Debug::Log("Game Id and Urls json file in not properly placed inside resource folder");
        return nullptr;
    }
    // Stored before parsing, so the raw text is available even when the parse below fails and
    // returns null.
    originalJsonData = text;
    return ReadJsonData(*text);
}

// Works on the given text alone: neither the cached instance nor the raw text changes. Malformed
// JSON or a field of the wrong type is logged and gives null.
std::shared_ptr<ProjectManager> ProjectManager::ReadJsonData(const std::string& text) {
    try {
        auto config = std::make_shared<ProjectManager>(nlohmann::json::parse(text).get<ProjectManager>());
        // Must follow the parse, because the platform is also a field of the JSON record; the
        // device's own value replaces whatever the text held.
        config->platform = DeviceInfoManager::GetPlatform();
        return config;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return nullptr;
    }
}

std::string ProjectManager::GameId() const {
    switch (platform) {
        case Plateform::Android:
            return gameIdAndroid;
        case Plateform::IOS:
            return gameIdIOS;
        case Plateform::Amazon:
            return gameIdAmazon;
        case Plateform::TVOS_IOS:
            return gameIdTVOS;
        case Plateform::None:
            engine::Debug::LogError(kNoPlatform);
            return {};
        // Platforms without a case get empty text and no error line, unlike None.
        default:
            return {};
    }
}

// Uses the configured address on Android and iOS when there is one, otherwise the base address
// plus a script name for the platform. Amazon has no configured address here, so it ends with
// "data_amazon1.0.php" after the base.
std::string ProjectManager::GetDefaultUrlToSendKVA() const {
    std::string url;
    switch (platform) {
        case Plateform::Android:
            url = kvaSendUrlDefaultAndroid;
            break;
        case Plateform::IOS:
            url = kvaSendUrlDefaultiOS;
            break;
        case Plateform::None:
            engine::Debug::LogError(kNoPlatform);
            return {};
        default:
            break;
    }
    if (url.empty()) {
        // The script name is appended directly, so the base has to end in "/". A platform without
        // a case below gets the bare base.
        url = defaultKvaBaseUrl;
        switch (platform) {
            case Plateform::Android:
                url += "data_android1.0.php";
                break;
            case Plateform::IOS:
                url += "data3.0.php";
                break;
            case Plateform::Amazon:
                url += "data_amazon1.0.php";
                break;
            case Plateform::TVOS_IOS:
                url += "dataiostv3.0.php";
                break;
            default:
                break;
        }
    }
    Debug::Log("Default Url for KVA Event Send=" + url);
    return url;
}

// Clearing the instance makes the next GetInstance read the resource again. The default base
// address is not touched and keeps any value set at run time.
void ProjectManager::ResetForTests() {
    _instance.reset();
    originalJsonData.reset();
}

}  // namespace KVPlugins
