/*
 * Turns one server entry into a decision to fetch or keep a content file, and carries out the
 * fetch. Construction reads the JSON fields first and then compares the entry's hash with the one
 * kept in the preferences, which sets the public state flags and may delete a stale copy. The
 * download routine later fetches the body, undoes encryption and compression, stores the plain
 * bytes and updates those same flags. The completion checks in GameBalancingPlugin read the flags,
 * so they must be settled before an event is raised. Paths on disk go through the name check, and
 * an empty path stands for a refused name.
 */
#include "plugins/gamevariables/CDNFileInfo.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "core/foundations/TextHelpers.h"
#include "engine/core/MonotonicClock.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/NetworkUtil.h"

namespace KVPlugins::GameVariables {

using GameBalancing::GameBalancingPlugin;
using Utilities::Bytes;
using Utilities::Util;

namespace {

// Gives a field as text whatever its JSON type: a missing or null field becomes empty, and the
// number 5 becomes "5". The contains test must come before the lookup, since operator[] on a const
// object requires the key to exist.
std::string Text(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object() || !entry.contains(key) || entry[key].is_null()) return {};
    const auto& v = entry[key];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Only the word counts, in any case and with blanks around it: " Yes " is true, while a JSON true
// becomes "true" and so reads as false.
bool YesFlag(const nlohmann::json& entry, const char* key) {
    return TextHelpers::ToLower(TextHelpers::Trim(Text(entry, key))) == "yes";
}

// Accepts the number 1 (also 1.0) or the text "1" with blanks around it. A JSON true is neither a
// number nor a string here, so it gives false.
bool RequiredFlag(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("isRequiredOnLaunch")) return false;
    const auto& v = entry["isRequiredOnLaunch"];
    if (v.is_number()) return v.get<double>() == 1.0;
    return v.is_string() && TextHelpers::Trim(v.get<std::string>()) == "1";
}

const char* TF(bool b) {
    return b ? "True" : "False";
}

// Uses the monotonic clock, so a change of the system time does not distort the logged durations.
double SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(engine::MonotonicClock::Now() - t).count();
}

Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Tells the two inflate failures apart for the log; the bound shown is 16 << 20, that is 16777216
// bytes.
std::string CDNFileInflateFailure(bool overBound) {
    return overBound ? "file data inflates past " + std::to_string(Util::kMaxInflatedBytes) + " bytes"
                     : "file data could not be inflated";
}

}  // namespace

// The fields must be read first, because the decision depends on the name and hash. Building an
// object this way has side effects: it can rewrite the stored hash and delete the local file.
CDNFileInfo::CDNFileInfo(const nlohmann::json& entry) {
    ReadFields(entry);
    UpdateFileInfo();
}

// The bool only selects this overload; its value is ignored. Preferences and disk stay untouched,
// and the download flags keep their false defaults.
CDNFileInfo::CDNFileInfo(const nlohmann::json& entry, bool) {
    ReadFields(entry);
}

void CDNFileInfo::ReadFields(const nlohmann::json& entry) {
    m_name = Text(entry, "name");
    m_cdnUrl = Text(entry, "cdnUrl");
    m_isCompressed = YesFlag(entry, "isCompressed");
    m_isEncrypted = YesFlag(entry, "isEncrypted");
    m_md5 = Text(entry, "md5");
    m_isContentInBytes = Util::GetBoolFromJson(entry, "isContentInBytes", false);
    isRequiredOnLaunch = RequiredFlag(entry);
}

// Checks the name part by part between slashes. "a/b.txt" passes; "a/../b", "a//b" and "/a" fail.
// A colon is refused too, which rules out drive prefixes such as "C:".
bool CDNFileInfo::IsSafeRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The comparison includes the end position so that a trailing slash is caught: for "a/" the
    // second pass starts at 2, equal to the size, and finds an empty part.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string CDNFileInfo::GenerateLocalPath() const {
    // The name comes from the server: one that could leave the content folder gets no path at all.
    if (!IsSafeRelativeName(m_name)) return {};
    return KVRuntarManager::GetKVPluginsDataFolderPath() + "/CDN_Files/" + m_name;
}

bool CDNFileInfo::IsFileExist() const {
    return Util::IsFileExist(GenerateLocalPath());
}

// This is the hash recorded for the name, not one computed from the file on disk. With nothing
// recorded it is empty, which equals the hash of an entry that has no md5 field.
std::string CDNFileInfo::GetLocalMD5() const {
    return KVPlayerPref::GetString(m_name + "_local_md5", "").value_or("");
}

void CDNFileInfo::UpdateLocalMD5(const std::string& md5) const {
    KVPlayerPref::SetString(m_name + "_local_md5", md5);
}

void CDNFileInfo::DeleteCDNFile() const {
    const std::string path = GenerateLocalPath();
    if (!path.empty() && Util::DeleteFile(path))
        GameBalancingPlugin::Log("DeleteCDNFile->>FileDeleted: {0}", {path});
}

// Settles the three flags in one of four ways: refused name, changed hash, content already
// available, or content missing. For example, an entry with hash "abc" and a recorded "0" takes
// the changed branch; once "abc" is recorded, a later run looks only at whether the content is
// available.
void CDNFileInfo::UpdateFileInfo() {
    if (!IsSafeRelativeName(m_name)) {
        GameBalancingPlugin::Log("UpdateFileInfo->>Unsafe file name, ignoring entry: {0}", {m_name});
        shouldDownloadFile = isFileDownloaded = isFileChangedOnServer = false;
        return;
    }
    if (m_md5 != GetLocalMD5()) {
        // The new hash is recorded before the download, so the old copy has to go as well. If it
        // stayed and the download never finished, the next run would see equal hashes and an
        // existing file and keep the old content.
        UpdateLocalMD5(m_md5);
        shouldDownloadFile = true;
        isFileDownloaded = false;
        isFileChangedOnServer = true;
        DeleteCDNFile();
        GameBalancingPlugin::Log("UpdateFileInfo->>Md5 changed, Will download file: {0}", {m_name});
    } else if (GameVariableAPI::IsMD5SameAsDefaultBuildData(*this) || IsFileExist()) {
        isFileDownloaded = true;
        shouldDownloadFile = isFileChangedOnServer = false;
    } else {
        shouldDownloadFile = true;
        isFileDownloaded = false;
        isFileChangedOnServer = true;
        GameBalancingPlugin::Log("UpdateFileInfo->>File is not present, Will download file: {0}", {m_name});
    }
}

// With m_isContentInBytes the body is itself the encrypted data; otherwise it is Base64 text that
// must be decoded before decryption. A body that cannot be decoded gives nothing.
std::optional<Bytes> CDNFileInfo::DecryptFileData_Byte(const Bytes& body) const {
    const std::string text(body.begin(), body.end());
    std::optional<Bytes> raw;
    if (m_isContentInBytes) {
        raw = body;
    } else if (auto decoded = CryptoUtil::FromBase64(text)) {
        raw = ToBytes(*decoded);
    }
    if (!raw) {
        GameBalancingPlugin::Log(
            "DecryptFileData_Byte->>Exception, Unable to decrypt file data trying with string now, "
            "isContentInBytes: {0}, Message:{1}",
            {m_isContentInBytes, "not Base64 text"});
        auto decoded = CryptoUtil::FromBase64(text);
        if (!decoded) {
            GameBalancingPlugin::Log(
                "DecryptFileData_Byte->>Exception, Unable to decrypt file data with string format too, "
                "Message:{0}",
                {"not Base64 text"});
            return std::nullopt;
        }
        raw = ToBytes(*decoded);
    }
    return CryptoUtil::DecryptBytes(raw);
}

// Inflates the body directly or after Base64 decoding, as m_isContentInBytes says. If a body
// marked as bytes does not inflate, it is tried once more as Base64 text. An empty result counts
// as a failure here.
std::optional<Bytes> CDNFileInfo::DecompressFileData_Byte(const Bytes& body, bool& overBound) const {
    const std::string text(body.begin(), body.end());
    std::optional<Bytes> out;
    overBound = false;
    if (m_isContentInBytes) {
        out = Util::DecompressBytes(body, Util::kMaxInflatedBytes, &overBound);
    } else if (auto decoded = CryptoUtil::FromBase64(text)) {
        out = Util::DecompressBytes(ToBytes(*decoded), Util::kMaxInflatedBytes, &overBound);
    }
    // Data that inflates past the bound is not tried again in another reading.
    if (overBound) return std::nullopt;
    if (!out || out->empty()) {
        GameBalancingPlugin::Log(
            "DecompressFileData_Byte->>Exception, Unable to decompress file data trying with string now, "
            "isContentInBytes: {0}, Message:{1}",
            {m_isContentInBytes, "not inflatable"});
        auto decoded = CryptoUtil::FromBase64(text);
        if (decoded) out = Util::DecompressBytes(ToBytes(*decoded), Util::kMaxInflatedBytes, &overBound);
        if (overBound) return std::nullopt;
        if (!out || out->empty()) {
            GameBalancingPlugin::Log(
                "DecompressFileData_Byte->>Exception, Unable to decompress file data with string format too, "
                "Message:{0}",
                {"not inflatable"});
            return std::nullopt;
        }
    }
    return out;
}

bool CDNFileInfo::IsWebAddress(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos) return false;
    const std::string scheme = TextHelpers::ToLower(url.substr(0, sep));
    return scheme == "http" || scheme == "https";
}

// Runs as a coroutine that uses this object again after the wait, so the CDNFileInfo must stay
// alive until the routine ends.
engine::Routine CDNFileInfo::DownloadFile_Bytes() {
    const auto start = engine::MonotonicClock::Now();
    const std::string path = GenerateLocalPath();
    auto body = std::make_shared<std::optional<Bytes>>();
    auto header = std::make_shared<ResponseHeader>();
    if (IsWebAddress(m_cdnUrl)) {
        GameBalancingPlugin::Log("DownloadFile_Bytes->>Downloading file: Url:{0}, Path: {1}",
                                 {m_cdnUrl, path});
        // The callback keeps plain pointers into the two results, which the routine's own shared
        // pointers keep alive while it is suspended on the request.
        auto* bodyOut = body.get();
        auto* headerOut = header.get();
        NetworkUtil::BytesCallback done = [bodyOut, headerOut](const std::optional<Bytes>& b,
                                                               ResponseHeader h) {
            *bodyOut = b;
            *headerOut = std::move(h);
        };
        auto request = NetworkUtil::WebRequest(m_cdnUrl, "", 0, done, "", HTTPMethod::GET);
        co_await request;
    } else {
        // Each file may live on a content host of its own, but only the web is asked: a file address of
        // another kind (a local file, another protocol) fails as a download that got no answer.
        header->error = "the address " + m_cdnUrl + " is not http or https; the file is not fetched";
    }
    // Both are needed: an error response can carry a body too, and that must not be stored as the
    // file.
    const bool ok = body->has_value() && header->IsSuccess();
    GameBalancingPlugin::Log("DownloadFile_Bytes->>Is File Download from server: {0}, fileName: {1}",
                             {ok, m_name});
    bool written = false;
    try {
        if (ok) {
            const Bytes& data = **body;
            GameBalancingPlugin::Log("DownloadFile_Bytes->>File: {0} Download Successfully, filesize: {1}",
                                     {m_name, static_cast<long long>(data.size())});
            std::optional<Bytes> toStore;
            // Decryption comes before inflation, since the compressed data lies inside the
            // encrypted data. Its output is already binary, so it is inflated directly, without
            // the Base64 readings of DecompressFileData_Byte.
            if (m_isEncrypted) {
                toStore = DecryptFileData_Byte(data);
                if (!toStore) throw std::runtime_error("file data could not be decrypted");
                GameBalancingPlugin::Log(
                    "DownloadFile_Bytes->>decrypting file, Name={0}, Size={1}, ElaspedTime(Sec)={2}",
                    {m_name, static_cast<long long>(toStore->size()), SecondsSince(start)});
                if (m_isCompressed) {
                    bool overBound = false;
                    toStore = Util::DecompressBytes(toStore, Util::kMaxInflatedBytes, &overBound);
                    if (!toStore) throw std::runtime_error(CDNFileInflateFailure(overBound));
                    GameBalancingPlugin::Log(
                        "DownloadFile_Bytes->>Decompress File, Name={0}, Size={1}, ElaspedTime(Sec)={2}",
                        {m_name, static_cast<long long>(toStore->size()), SecondsSince(start)});
                }
            } else if (m_isCompressed) {
                bool overBound = false;
                toStore = DecompressFileData_Byte(data, overBound);
                if (!toStore) throw std::runtime_error(CDNFileInflateFailure(overBound));
                GameBalancingPlugin::Log(
                    "DownloadFile_Bytes->>Decompress File, Name={0}, Size={1}, ElaspedTime(Sec)={2}",
                    {m_name, static_cast<long long>(toStore->size()), SecondsSince(start)});
            } else {
                toStore = data;
            }
            // A refused name has an empty path and counts as not written, even when the body
            // arrived and decoded well.
            written = !path.empty() && Util::WriteFile(path, toStore, "CDNFileInfo->>DownloadFile_Bytes->>");
        } else {
            std::string error = header->error.value_or("HTTP status " + std::to_string(header->statusCode));
            GameBalancingPlugin::Log("DownloadFile_Bytes->>Error: {0}, fileName: {1}", {error, m_name});
        }
        GameBalancingPlugin::Log("DownloadFile_Bytes->>Total time Elasped(Sec)={0}, name={1}",
                                 {SecondsSince(start), m_name});
        if (written) {
            isFileDownloaded = true;
            GameBalancingPlugin::Log("DownloadFile_Bytes->>File Downloaded Successfully, fileName: {0}",
                                     {m_name});
        } else {
            GameBalancingPlugin::Log(
                "DownloadFile_Bytes->>MD5 reset to 0, because file was not downloaded successfully, "
                "fileName: {0}",
                {m_name});
            // Makes the next hash comparison fail, so the file is fetched again. An empty value
            // would not do this for an entry without an md5, whose hash is empty as well.
            UpdateLocalMD5("0");
            isFileDownloaded = false;
        }
        if (written) GameBalancingPlugin::OnFileDownloadComplete.Invoke(m_name);
        // The flag set above feeds this check. With required files A and B, A finishing first does
        // nothing while B is pending; B then starts the remaining downloads and raises the event.
        // A file that is not required never triggers this step.
        if (isRequiredOnLaunch && GameBalancingPlugin::IsAllRequiredFilesDownloadComplete()) {
            GameBalancingPlugin::DownloadNonRequiredFiles();
            if (GameBalancingPlugin::OnAllRequiredFilesDownloadComplete.empty())
                GameBalancingPlugin::Log(
                    "DownloadFile_Bytes->>OnAllRequiredFilesDownloadComplete is null, so not calling");
            else
                GameBalancingPlugin::OnAllRequiredFilesDownloadComplete.Invoke();
        }
    } catch (const std::exception& e) {
        // Also receives exceptions that reach the routine from the event handlers invoked above,
        // so those end as a log line too.
        GameBalancingPlugin::Log(std::string("DownloadFile_Bytes->>Exception: ") + e.what());
    }
}

std::string CDNFileInfo::ToString() const {
    return "name: " + m_name + ", cdnUrl: " + m_cdnUrl + ", md5: " + m_md5 +
           ", shouldDownloadFile: " + TF(shouldDownloadFile) + ", isEncrypted: " + TF(m_isEncrypted) +
           ", isCompressed: " + TF(m_isCompressed) + ", isRequiredOnLaunch: " + TF(isRequiredOnLaunch) +
           ", isFileDownloaded: " + TF(isFileDownloaded) +
           ", isFileChangedOnServer: " + TF(isFileChangedOnServer);
}

}  // namespace KVPlugins::GameVariables
