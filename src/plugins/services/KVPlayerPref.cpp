/*
 * Keeps typed values under text keys in a map in memory and writes the whole map to one file after
 * each change. The first get or accepted set loads the file through CreateInstance; HasKey,
 * DeleteKey and Save do not load, and until then they have nothing to work on. Getters return the
 * caller's default when a key is missing, holds null or holds a value they can't use. The int,
 * text and bool getters convert between types, while the float and long getters want the exact
 * type.
 */
#include "plugins/services/KVPlayerPref.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetKVPlayerPrefWithWorld(engine::World::Phase::Reset,
                                                    [] { KVPlayerPref::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;
using Utilities::Util;

// A flag, not an object, since the state is static. The store counts as ready when this is true
// and prefDict holds a map.
bool KVPlayerPref::_instance = false;
std::string KVPlayerPref::prefPath;
std::optional<std::map<std::string, KVStorageValue>> KVPlayerPref::prefDict;

namespace {

// Lets GetString read numbers and bools as text; a bool gives "True" or "False", which ToBool
// reads back. Null matches no branch and throws.
std::string TextOf(const KVStorageValue& v) {
    if (auto* s = v.get<std::string>()) return *s;
    if (auto* b = v.get<bool>()) return *b ? "True" : "False";
    if (auto* i = v.get<std::int32_t>()) return std::to_string(*i);
    if (auto* l = v.get<std::int64_t>()) return std::to_string(*l);
    if (auto* f = v.get<float>()) return *KVUtils::Diagnostics::FormatArg(*f).text();
    if (auto* d = v.get<double>()) return *KVUtils::Diagnostics::FormatArg(*d).text();
    throw std::invalid_argument("Unable to cast the stored value to text.");
}

std::int32_t ToInt(const KVStorageValue& v) {
    // Takes a wide type so that one test serves whole numbers and floats. It must come before the
    // cast, whose result for an out-of-range float is undefined.
    auto fits = [](long double x) {
        return x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max();
    };
    if (auto* i = v.get<std::int32_t>()) return *i;
    if (auto* b = v.get<bool>()) return *b ? 1 : 0;
    if (auto* l = v.get<std::int64_t>()) {
        if (!fits(*l)) throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(*l);
    }
    if (auto* f = v.get<float>()) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        double r = std::nearbyint(double(*f));
        if (!std::isfinite(r) || !fits(r))
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(r);
    }
    if (auto* s = v.get<std::string>()) {
        std::string t = TextHelpers::Trim(*s, TextHelpers::kWhiteSpace);
        std::string_view sv = t;
        // from_chars takes a minus but no plus, so a plus is removed first. " +42 " gives 42;
        // "4.5" stops at the point, and the test on r.ptr refuses it.
        if (!sv.empty() && sv.front() == '+') sv.remove_prefix(1);
        std::int32_t out = 0;
        auto r = std::from_chars(sv.data(), sv.data() + sv.size(), out);
        if (sv.empty() || r.ec != std::errc() || r.ptr != sv.data() + sv.size())
            throw std::invalid_argument("Input string was not in a correct format.");
        return out;
    }
    throw std::invalid_argument("Unable to cast the stored value to an integer.");
}

bool ToBool(const KVStorageValue& v) {
    if (auto* b = v.get<bool>()) return *b;
    if (auto* i = v.get<std::int32_t>()) return *i != 0;
    if (auto* l = v.get<std::int64_t>()) return *l != 0;
    if (auto* f = v.get<float>()) return *f != 0.0f;
    // Text must spell the word: " TRUE " is true, but the text "1" throws although the number 1
    // counts as true.
    if (auto* s = v.get<std::string>()) {
        const std::string t = TextHelpers::ToLower(TextHelpers::Trim(*s, TextHelpers::kWhiteSpace));
        if (t == "true") return true;
        if (t == "false") return false;
        throw std::invalid_argument("String '" + *s + "' was not recognized as a valid Boolean.");
    }
    throw std::invalid_argument("Unable to cast the stored value to a bool.");
}

}  // namespace

std::string KVPlayerPref::FolderPath() {
    std::string dataFolder = KVRuntarManager::GetKVPluginsDataFolderPath();
    if (DeviceInfoManager::GetPlatform() != Plateform::IOS) return dataFolder;
    try {
        engine::Debug::Log("Path: " + dataFolder);
        auto slash = dataFolder.rfind('/');
        if (slash == std::string::npos) return dataFolder;
        // Swaps the last folder for another: "/a/Documents" becomes "/a/Library/Prefrences". The
        // spelling decides where saved values are looked for, so changing it would leave existing
        // files unread.
        std::string folder = dataFolder.substr(0, slash) + "/Library/Prefrences";
        return folder.empty() ? dataFolder : folder;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
        return dataFolder;
    }
}

void KVPlayerPref::CreateInstance() {
    if (_instance && prefDict) return;
    Debug::Log("Creating new KVPlayerPref Object");
    // Must be true before Save, which otherwise returns at once. prefPath comes next because the
    // cleanup and the load both read it, and Save needs the map that LoadSavedPrefData creates.
    _instance = true;
    prefPath = FolderPath() + "/" + FILE_NAME;
    Debug::Log("Data path for KV Pref: " + prefPath);
    RemoveStaleTemporaries();
    LoadSavedPrefData();
    Save();
}

// A write goes to "<file>.tmp<pid>_<n>" and is renamed into place; one whose writer died stays behind.
void KVPlayerPref::RemoveStaleTemporaries() {
    namespace fs = std::filesystem;
    const fs::path file(prefPath);
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        int pid = 0;
        // For a rest of "1234_2" this reads 1234 and leaves end at '_'. If the digits run to the
        // end, *end is the string's closing zero, which may be read.
        auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // Signal 0 sends nothing and just asks about the process. The test pid > 0 is needed
        // because kill takes zero and negative numbers as process groups. A name without a
        // readable number counts as abandoned and is removed.
        const bool writerAlive =
            err == std::errc() && *end == '_' && pid > 0 && (pid == ::getpid() || ::kill(pid, 0) == 0);
        if (writerAlive) continue;
        std::error_code rm;
        if (fs::remove(entry.path(), rm))
            Debug::Log("Removed an interrupted write: " + entry.path().string());
    }
}

void KVPlayerPref::LoadSavedPrefData() {
    auto graph = Util::ReadObjectFromStorage(prefPath);
    // Points into graph, which must therefore live until the copy below is done.
    const KVStorageValue::Dict* dict = graph ? graph->get<KVStorageValue::Dict>() : nullptr;
    // Comes before the early return: GetValue and PutValue dereference prefDict right after Load,
    // so it must hold a map even when nothing was saved.
    prefDict.emplace();
    if (!dict) {
        Debug::Log("No Data found for KVPlayerPrefData");
        return;
    }
    for (auto& [k, v] : *dict) (*prefDict)[k] = v;
}

void KVPlayerPref::Load() {
    if (!_instance || !prefDict) CreateInstance();
}

void KVPlayerPref::PutValue(const std::string& key, KVStorageValue value) {
    if (key.empty()) {
        std::string text = value.isNull() ? "null" : TextOf(value);
        Debug::Log("Key or Value is null, key: " + key + ", Value: " + text);
        return;
    }
    Load();
    (*prefDict)[key] = std::move(value);
    Save();
}

std::optional<KVStorageValue> KVPlayerPref::GetValue(const std::string& key) {
    Load();
    auto it = prefDict->find(key);
    if (it == prefDict->end() || it->second.isNull()) return std::nullopt;
    return it->second;
}

void KVPlayerPref::SetInt(const std::string& key, std::int32_t value) {
    PutValue(key, KVStorageValue(value));
}
void KVPlayerPref::SetString(const std::string& key, const std::optional<std::string>& value) {
    // A missing value is stored as null and the key stays: HasKey then says true, while GetString
    // returns its default. DeleteKey removes the entry itself.
    PutValue(key, value ? KVStorageValue(*value) : KVStorageValue());
}
void KVPlayerPref::SetBool(const std::string& key, bool value) {
    PutValue(key, KVStorageValue(value));
}
void KVPlayerPref::SetFloat(const std::string& key, float value) {
    PutValue(key, KVStorageValue(value));
}
void KVPlayerPref::SetLong(const std::string& key, std::int64_t value) {
    PutValue(key, KVStorageValue(value));
}

std::int32_t KVPlayerPref::GetInt(const std::string& key, std::int32_t defaultValue) {
    try {
        auto v = GetValue(key);
        return v ? ToInt(*v) : defaultValue;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return defaultValue;
    }
}

std::optional<std::string> KVPlayerPref::GetString(const std::string& key,
                                                   const std::optional<std::string>& defaultValue) {
    try {
        auto v = GetValue(key);
        return v ? std::optional<std::string>(TextOf(*v)) : defaultValue;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return defaultValue;
    }
}

bool KVPlayerPref::GetBool(const std::string& key, bool defaultValue) {
    try {
        auto v = GetValue(key);
        return v ? ToBool(*v) : defaultValue;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return defaultValue;
    }
}

float KVPlayerPref::GetFloat(const std::string& key, float defaultValue) {
    auto v = GetValue(key);
    if (!v) return defaultValue;
    if (auto* f = v->get<float>()) return *f;
    Debug::LogException("Specified cast is not valid.");
    return defaultValue;
}

std::int64_t KVPlayerPref::GetLong(const std::string& key, std::int64_t defaultValue) {
    // No conversion here: after SetInt("a", 5), GetLong("a", 0) logs an error and returns 0,
    // whereas GetInt does read a stored long that fits.
    auto v = GetValue(key);
    if (!v) return defaultValue;
    if (auto* l = v->get<std::int64_t>()) return *l;
    Debug::LogException("Specified cast is not valid.");
    return defaultValue;
}

bool KVPlayerPref::HasKey(const std::string& key) {
    if (!_instance || !prefDict) return false;
    return prefDict->count(key) > 0;
}

void KVPlayerPref::DeleteKey(const std::string& key) {
    if (!_instance || !prefDict) return;
    prefDict->erase(key);
    Save();
    Debug::Log("Delete Key from KVPlayerPref: " + key);
}

// Failure is logged and not reported to the caller. The new value then stays in memory, and the
// next change tries to write the whole map again.
void KVPlayerPref::Save() {
    if (!_instance || !prefDict) return;
    try {
        KVStorageValue::Dict dict(prefDict->begin(), prefDict->end());
        if (!Util::WriteObjectToStorage(KVStorageValue(std::move(dict)), prefPath))
            Debug::Log("Save()->>Error in saving KVPref Data");
    } catch (const std::exception& e) {
        Debug::Log("Error in Saving KVPlayerPref data");
        Debug::LogException(e);
    }
}

// Clears memory and leaves the file alone; the next access works out the path and reads it again.
void KVPlayerPref::ResetForTests() {
    _instance = false;
    prefPath.clear();
    prefDict.reset();
}

}  // namespace KVPlugins
