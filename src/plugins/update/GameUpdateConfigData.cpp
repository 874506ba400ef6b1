/*
 * Decides whether the player should be asked to update, from a JSON text and facts about the
 * device. The constructor fills in the device's side, ParseGameUpdateConfigData lays the text's
 * fields over it, and CheckForVersionChanged then evaluates the result once and stores it in
 * IsVersionChanged. Changing a field afterwards does not update that flag. The store address is
 * chosen by the running platform, and a platform without one never gets an update request.
 */
#include "plugins/update/GameUpdateConfigData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/foundations/TextHelpers.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/KVPlayerPref.h"

namespace KVPlugins::GameUpdate {

using KVUtils::Diagnostics::Debug;

namespace {

// Copies one field if it is there. An absent or null field leaves the default in place, while a
// value of the wrong type throws and is handled by the parser's catch.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    // The presence check has to come first: indexing a const JSON object with an absent key is not
    // allowed.
    if (j.contains(key) && !j[key].is_null()) out = j[key].get<T>();
}

}  // namespace

GameUpdateConfigData::GameUpdateConfigData() {
    // Lower case here is half of the country comparison; CheckForVersionChanged lowers the listed
    // countries to match.
    DeviceCountry = TextHelpers::ToLower(KVCountryUtil::GetCountry());
    folderPath = KVRuntarManager::GetKVPluginsDataFolderPath() + "/ForceUpdateData/";
    CurrentBuildVersion = DeviceInfoManager::GetBuildVersion().value_or("");
}

// Never returns null: text that can't be used gives a fresh record, for which the version check
// comes out false.
std::shared_ptr<GameUpdateConfigData> GameUpdateConfigData::ParseGameUpdateConfigData(
    const std::string& text) {
    auto record = std::make_shared<GameUpdateConfigData>();
    try {
        auto j = nlohmann::json::parse(text);
        // Valid JSON such as a list or a number would otherwise pass through with each field
        // skipped and no log line.
        if (!j.is_object()) throw std::runtime_error("not an object");
        // The text may replace the build version that the constructor took from the device.
        Read(j, "CurrentBuildVersion", record->CurrentBuildVersion);
        Read(j, "NewVersion", record->NewVersion);
        Read(j, "AppStoreUrlAndroid", record->AppStoreUrlAndroid);
        Read(j, "AppStoreUrlIOS", record->AppStoreUrlIOS);
        Read(j, "AppStoreUrlAmazon", record->AppStoreUrlAmazon);
        Read(j, "LocalizationFileUrl", record->LocalizationFileUrl);
        Read(j, "Images", record->Images);
        Read(j, "IsForceUpdate", record->IsForceUpdate);
        Read(j, "IsSDKEnable", record->IsSDKEnable);
        Read(j, "EligibleCountry", record->EligibleCountry);
        Read(j, "ExcludedVersions", record->ExcludedVersions);
    } catch (const std::exception&) {
        Debug::Log(
            "GameUpdateConfigData.GameUpdateConfigData()>>Problem in parsing json string of config file");
        // Starts over so that no half-read record survives. If NewVersion was read and
        // IsForceUpdate then turns out to be text, the new version is dropped as well.
        record = std::make_shared<GameUpdateConfigData>();
    }
    // Has to run after all fields are read, since it depends on the versions, the lists, the store
    // address and the enable flag.
    record->IsVersionChanged = record->CheckForVersionChanged();
    return record;
}

// Tests run from general to specific: store address, enable flag, same version, version skipped by
// the player, excluded build, country. The first one that fails ends the check with false. Both
// version fields are left in lower case once the store address test has passed.
bool GameUpdateConfigData::CheckForVersionChanged() {
    if (!IsAppStoreUrlAssigned()) {
        Debug::Log(
            "GameUpdateConfigData.GameUpdateConfigData()>>Force Update will not work as AppStore Urls are "
            "not assigned "
            "or have problem");
        return false;
    }
    CurrentBuildVersion = TextHelpers::ToLower(CurrentBuildVersion);
    NewVersion = TextHelpers::ToLower(NewVersion);
    Debug::Log("KVGameUpdateManager.CheckForVersionChanged()->>CurrentVersion: " + CurrentBuildVersion);
    Debug::Log("KVGameUpdateManager.CheckForVersionChanged()->>NewBuildVersion: " + NewVersion);
    // Versions are compared as text for equality, not by order, so "1.2A" equals "1.2a" but "1.2"
    // differs from "1.2.0".
    if (!IsSDKEnable || CurrentBuildVersion == NewVersion || IsVersionSkipped(NewVersion)) return false;
    // The excluded list names builds the player has now, not new versions on offer.
    for (const auto& v : ExcludedVersions)
        if (TextHelpers::ToLower(v) == CurrentBuildVersion) return false;
    // An empty list means no country limit. Otherwise one match is enough: "US" in the list fits a
    // device country of "us".
    if (EligibleCountry.empty()) return true;
    for (const auto& c : EligibleCountry)
        if (TextHelpers::ToLower(c) == DeviceCountry) return true;
    return false;
}

std::string GameUpdateConfigData::AppStoreUrl() const {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Amazon:
            return AppStoreUrlAmazon;
        case Plateform::IOS:
            return AppStoreUrlIOS;
        case Plateform::Android:
            return AppStoreUrlAndroid;
        default:
            return {};
    }
}

// Looks only at the running platform's own address: with just the iOS one filled in, an Android
// device gets false. Only emptiness is tested, not the form of the address.
bool GameUpdateConfigData::IsAppStoreUrlAssigned() const {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Amazon:
            Debug::Log("KVGameUpdateManager.IsAppStoreUrlAssigned()->>AppStoreUrlAmazon: " +
                       AppStoreUrlAmazon);
            return !AppStoreUrlAmazon.empty();
        case Plateform::IOS:
            Debug::Log("KVGameUpdateManager.IsAppStoreUrlAssigned()->>AppStoreUrlIOS: " + AppStoreUrlIOS);
            return !AppStoreUrlIOS.empty();
        case Plateform::Android:
            Debug::Log("KVGameUpdateManager.IsAppStoreUrlAssigned()->>AppStoreUrlAndroid: " +
                       AppStoreUrlAndroid);
            return !AppStoreUrlAndroid.empty();
        default:
            return false;
    }
}

// Exact comparison with the stored text. CheckForVersionChanged passes the lower-cased new
// version, so a stored "2.0b" matches while "2.0B" does not. Nothing stored means nothing is
// skipped.
bool GameUpdateConfigData::IsVersionSkipped(const std::string& newVersion) {
    auto skipped = KVPlayerPref::GetString(SKIP_VERSION_KEY, "");
    if (!skipped || skipped->empty()) return false;
    return *skipped == newVersion;
}

std::string GameUpdateConfigData::ToJson() const {
    // Each inner pair begins with a string, which makes the library build an object instead of a
    // list. The localization dictionary is not part of the output.
    return nlohmann::json{{"DeviceCountry", DeviceCountry},
                          {"folderPath", folderPath},
                          {"CurrentBuildVersion", CurrentBuildVersion},
                          {"NewVersion", NewVersion},
                          {"AppStoreUrlAndroid", AppStoreUrlAndroid},
                          {"AppStoreUrlIOS", AppStoreUrlIOS},
                          {"AppStoreUrlAmazon", AppStoreUrlAmazon},
                          {"IsVersionChanged", IsVersionChanged},
                          {"LocalizationFileUrl", LocalizationFileUrl},
                          {"Images", Images},
                          {"IsForceUpdate", IsForceUpdate},
                          {"IsSDKEnable", IsSDKEnable},
                          {"EligibleCountry", EligibleCountry},
                          {"ExcludedVersions", ExcludedVersions}}
        .dump();
}

}  // namespace KVPlugins::GameUpdate
