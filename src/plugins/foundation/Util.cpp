/*
 * Implements helpers for files and folders, stored value graphs, content shipped with the app,
 * parsed JSON, zlib and MD5, dates, and thin wrappers over platform, textures and preferences.
 * Many failures are logged and turned into an empty optional, false or a default, but the integer
 * and float JSON reads throw on values they cannot convert. Text and byte file reads go through
 * ReadAllBytes, and the writers create the parent folder first. On an Android device, streaming
 * assets come through the Android helper instead of a path on disk.
 */
#include "plugins/foundation/Util.h"

#include <openssl/evp.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"
#include "engine/content/Resources.h"
#include "engine/core/MonotonicClock.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/AndroidUtil.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/services/AndroidPermissionUtil.h"
#include "plugins/services/KVPlayerPref.h"

namespace fs = std::filesystem;
using KVUtils::Diagnostics::Debug;

namespace KVPlugins::Utilities {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(engine::MonotonicClock::Now() - start).count();
}

std::string Seconds(double s) {
    return std::string(*KVUtils::Diagnostics::FormatArg(s).text());
}

// The editor test keeps an editor that reports Android as its platform on the disk path for
// streaming assets.
bool AndroidDevice() {
    return !engine::Application::isEditor() &&
           engine::Application::platform() == engine::RuntimePlatform::Android;
}

}  // namespace

// ---- files and folders ----

std::optional<std::string> Util::ReadFile(const std::string& filePath, const std::string& logPrefix) {
    auto bytes = ReadFile_Bytes(filePath, logPrefix);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<Bytes> Util::ReadFile_Bytes(const std::string& filePath, const std::string& logPrefix) {
    Debug::Log(logPrefix + "File path : " + filePath);
    auto start = engine::MonotonicClock::Now();
    auto bytes = ReadAllBytes(filePath);
    Debug::Log(logPrefix + "TimeTaken Seconds: " + Seconds(SecondsSince(start)) + ", File: " + filePath);
    return bytes;
}

std::optional<Bytes> Util::ReadAllBytes(const std::string& filePath) {
    // IsFileExist is also false for an empty file, so a zero-length file comes back as nothing,
    // not as an empty buffer.
    if (!IsFileExist(filePath)) {
        Debug::Log("KV_Util->>ReadAllBytes->>File Not Exist, File:" + filePath);
        return std::nullopt;
    }
    try {
        std::ifstream in(filePath, std::ios::binary);
        if (!in) throw std::runtime_error("could not open " + filePath);
        // Set only after the open check: from here a low-level read error throws, while reaching
        // the end of the file does not.
        in.exceptions(std::ios::badbit);
        return ReadAllBytesFromStream(in);
    } catch (const std::exception& e) {
        if (engine::Application::isDebugBuild()) Debug::LogImportant(" {0}", {std::string(e.what())});
        return std::nullopt;
    }
}

// Reads in chunks until the stream fails. The last read normally comes up short and sets the fail
// flag, yet gcount still tells how much arrived: 20000 bytes come in as 16384 and then 3616.
Bytes Util::ReadAllBytesFromStream(std::istream& stream) {
    Bytes out;
    char chunk[16384];
    while (stream) {
        stream.read(chunk, sizeof chunk);
        auto n = stream.gcount();
        if (n <= 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    if (stream.bad()) throw std::runtime_error("read failure");
    return out;
}

bool Util::WriteFile(const std::string& filePath, const std::optional<Bytes>& bytes,
                     const std::string& logPrefix) {
    // An empty buffer counts as failure and leaves a file already at the path untouched, whereas
    // the text overload does write empty text.
    if (!bytes || bytes->empty()) {
        Debug::Log(logPrefix + "bytes are null or empty not writing file, path=" + filePath);
        return false;
    }
    auto start = engine::MonotonicClock::Now();
    try {
        CreateDirectory(filePath);
        std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("could not open " + filePath + " for writing");
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        // Closing flushes the buffer, so the check after it also catches errors that show up only
        // then, such as a full disk.
        out.close();
        if (!out) throw std::runtime_error("could not write " + filePath);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
        Debug::Log(logPrefix + "Write file to " + filePath + " \nSucceed : False");
        return false;
    }
    Debug::Log(logPrefix + "TimeTaken Seconds: " + Seconds(SecondsSince(start)) + ", File: " + filePath);
    return true;
}

bool Util::WriteFile(const std::string& filePath, const std::string& dataToWrite, bool append,
                     const std::string& logPrefix) {
    bool ok = false;
    auto start = engine::MonotonicClock::Now();
    try {
        CreateDirectory(filePath);
        std::ofstream out(filePath, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
        if (!out) throw std::runtime_error("could not open " + filePath + " for writing");
        out << dataToWrite;
        out.close();
        if (!out) throw std::runtime_error("could not write " + filePath);
        Debug::Log(logPrefix + "TimeTaken Seconds: " + Seconds(SecondsSince(start)) + ", File: " + filePath);
        ok = true;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    Debug::Log("KVUtils.WriteFile->>Write file to " + filePath + " Succeed : " + (ok ? "True" : "False"));
    return ok;
}

bool Util::IsFileExist(const std::string& filePath) {
    if (filePath.empty()) return false;
    std::error_code ec;
    // On an error file_size returns the largest unsigned value, which passes the size test, so the
    // error code is checked last. Directories and empty files count as missing.
    return fs::is_regular_file(filePath, ec) && fs::file_size(filePath, ec) > 0 && !ec;
}

bool Util::DeleteFile(const std::string& filePath) {
    std::error_code ec;
    // A missing file or a directory gives false without a log line; a removal that fails is
    // logged.
    if (filePath.empty() || !fs::is_regular_file(filePath, ec)) return false;
    if (!fs::remove(filePath, ec) || ec) {
        Debug::LogException(ec ? ec.message() : std::string("could not delete ") + filePath);
        return false;
    }
    return true;
}

// Takes the path of a file and creates the folders above it: "a/b/c.txt" makes "a/b". The last
// component is not created, so a folder passed without a trailing slash gets only its parents.
void Util::CreateDirectory(const std::string& filePath) {
    if (filePath.empty()) return;
    fs::path folder = fs::path(filePath).parent_path();
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return;
    // The call also returns false without an error when the folder already exists, for instance
    // because another thread has just made it, so false alone is not a failure.
    if (!fs::create_directories(folder, ec) && ec) {
        Debug::LogException(ec.message());
        return;
    }
    Debug::Log("Created Directory, filePath: " + filePath);
}

bool Util::DeleteDirectory(const std::string& directoryPath, bool) {
    std::error_code ec;
    if (!fs::is_directory(directoryPath, ec)) {
        Debug::LogFormat("Problem in Deleting Directory:{0}, Error:{1}",
                         {directoryPath, std::string("Could not find a part of the path.")});
        return false;
    }
    fs::remove_all(directoryPath, ec);
    if (ec) {
        Debug::LogFormat("Problem in Deleting Directory:{0}, Error:{1}", {directoryPath, ec.message()});
        return false;
    }
    return true;
}

// Deletes the regular files at any depth but keeps the folders, unlike the two-argument overload,
// which removes the folder itself. The first error ends the walk, and files not yet reached stay.
void Util::DeleteDirectory(const std::string& path) {
    try {
        for (auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file()) fs::remove(entry.path());
    } catch (const std::exception& e) {
        engine::Debug::LogException(e.what());
    }
}

void Util::CopyDirectory(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs,
                         const std::string& ignoreExtension,
                         const std::vector<std::string>& forldersToIgnore) {
    // The entries are collected before the destination is created, so a new destination inside the
    // source is not copied into itself, and a source that cannot be listed leaves no empty
    // destination behind.
    std::vector<fs::path> files, dirs;
    try {
        for (auto& entry : fs::directory_iterator(sourceDirName)) {
            if (entry.is_directory())
                dirs.push_back(entry.path());
            else if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        fs::create_directories(destDirName);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return;
    }
    for (auto& file : files) {
        std::string full = file.string();
        bool ignored = false;
        // A plain substring match on the whole path: "cache" also excludes a file under "cachet".
        for (auto& part : forldersToIgnore)
            if (!part.empty() && full.find(part) != std::string::npos) ignored = true;
        if (ignored) {
            engine::Debug::Log("Ignoring and not copying File or folder:" + full);
            continue;
        }
        std::string name = file.filename().string();
        // Compares the end of the name, with case: ".meta" skips "a.png.meta" but not
        // "a.png.META".
        if (!ignoreExtension.empty() && name.size() >= ignoreExtension.size() &&
            name.compare(name.size() - ignoreExtension.size(), ignoreExtension.size(), ignoreExtension) == 0)
            continue;
        std::error_code ec;
        fs::copy_file(file, fs::path(destDirName) / name, fs::copy_options::overwrite_existing, ec);
        if (ec) engine::Debug::LogException(ec.message());
    }
    // The nested calls get empty filters, so subfolders are copied whole; the ignore rules apply
    // to files directly in the source folder.
    if (copySubDirs)
        for (auto& dir : dirs)
            CopyDirectory(dir.string(), (fs::path(destDirName) / dir.filename()).string(), true, {}, {});
}

// Writes a temporary file beside the target and renames it over the target only when the data is
// complete. On POSIX systems the rename replaces the file in one step, so a reader finds the old
// graph or the new one, and a failure before it leaves the old one in place.
bool Util::WriteObjectToStorage(const KVStorageValue& obj, const std::string& fileName) {
    // The process id and the counter keep the temporary names of concurrent writers apart; the
    // counter is atomic so that threads can save at the same time.
    static std::atomic<unsigned> counter{0};
    const std::string temp = fileName + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    try {
        CreateDirectory(fileName);
        const std::string bytes = obj.Encode();
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) throw std::runtime_error("could not open " + temp);
        // The order matters: fwrite fills the C library's buffer, fflush hands it to the system,
        // and fsync asks for it to reach storage before the rename makes it visible.
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0 &&
                       ::fsync(::fileno(f)) == 0;
        // fclose stands first in the expression so that the handle is closed even when an earlier
        // step failed.
        written = (std::fclose(f) == 0) && written;
        if (!written) throw std::runtime_error("could not write " + temp);
        fs::rename(temp, fileName);
        return true;
    } catch (const std::exception& e) {
        std::error_code ec;
        // The non-throwing form is used because the temporary file may not exist, as when the open
        // itself failed.
        fs::remove(temp, ec);
        Debug::LogFormat("Failed to save list object to disk, Exception:{0}", {std::string(e.what())});
        return false;
    }
}

std::optional<KVStorageValue> Util::ReadObjectFromStorage(const std::string& fileName) {
    std::error_code ec;
    // A missing file gives nothing without a log line, unlike a file that is there but does not
    // decode.
    if (!fs::is_regular_file(fileName, ec)) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that could not be opened yields an empty string, which Decode rejects because it
    // lacks the marker.
    auto value = in.bad() ? std::nullopt : KVStorageValue::Decode(bytes);
    if (!value) engine::Debug::Log("Failed to read object from disk");
    return value;
}

// ---- content shipped with the app ----

std::string Util::ResourcePathOf(const std::string& filePath) {
    // Cuts at the last dot, as resources are loaded here by a path without extension:
    // "data/config.json" becomes "data/config". A path whose only dot comes first, such as
    // ".config", is kept whole.
    auto dot = filePath.rfind('.');
    if (dot == std::string::npos || dot == 0) return filePath;
    return filePath.substr(0, dot);
}

std::optional<std::string> Util::ReadFileFromResourceFolder(const std::string& filePath) {
    try {
        std::string path = ResourcePathOf(filePath);
        Debug::Log("Resource Path: " + path);
        auto* asset = engine::Resources::Load<engine::TextAsset>(path);
        if (!asset) return std::nullopt;
        // The text is trimmed, whereas the bytes version returns the asset's content unchanged.
        return TextHelpers::Trim(asset->text(), TextHelpers::kWhiteSpace);
    } catch (const std::exception& e) {
        Debug::Log(e.what());
        return std::nullopt;
    }
}

std::optional<Bytes> Util::ReadFileFromResourceFolder_Bytes(const std::string& filePath) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(ResourcePathOf(filePath));
    if (!asset) return std::nullopt;
    // The copy has to be made before UnloadAsset, after which the asset must not be used.
    Bytes bytes(asset->bytes().begin(), asset->bytes().end());
    engine::Resources::UnloadAsset(asset);
    return bytes;
}

std::optional<Bytes> Util::ReadFileFromStreamingAssets(const std::string& filePath) {
    // On a device these files sit inside the application package, where ordinary file paths do not
    // reach them, so the Android helper reads them.
    if (AndroidDevice()) return AndroidUtil::ReadFileBytesFromAndroidAssetFolder(filePath);
    return ReadFile_Bytes((fs::path(engine::Application::streamingAssetsPath()) / filePath).string(),
                          "KV_Util->>ReadFile_Bytes->>");
}

bool Util::IsFileExistInStreamingAssets(const std::string& filePath) {
    if (AndroidDevice()) return AndroidUtil::IsFileExistInAssetFolder(filePath);
    return IsFileExist((fs::path(engine::Application::streamingAssetsPath()) / filePath).string());
}

// ---- parsed JSON ----

std::optional<std::string> Util::ValueText(const nlohmann::json& v) {
    // A JSON null has no text, which makes GetStringFromJson use its default and
    // GetValueFromDictonary return nothing.
    if (v.is_null()) return std::nullopt;
    if (v.is_string()) return v.get<std::string>();
    // Capitalised, unlike the JSON spelling that dump would give; ParseBool ignores case and reads
    // both.
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    if (v.is_number_float()) return *KVUtils::Diagnostics::FormatArg(v.get<double>()).text();
    return v.dump();
}

nlohmann::json Util::GetObjectFromJson(const nlohmann::json& dict, const std::string& key,
                                       const nlohmann::json& defaultValue) {
    // The default covers a missing key or a dict that is not an object; a stored null is returned
    // as null.
    if (!dict.is_object() || !dict.contains(key)) return defaultValue;
    return dict.at(key);
}

std::string Util::GetStringFromJson(const nlohmann::json& dict, const std::string& key,
                                    const std::string& defaultValue) {
    if (!dict.is_object() || !dict.contains(key)) return defaultValue;
    auto text = ValueText(dict.at(key));
    // Null and empty text are treated like a missing key, so the result is empty only when the
    // default is.
    return text && !text->empty() ? *text : defaultValue;
}

// nearbyint follows the current rounding mode, which by default sends ties to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
std::int64_t Util::RoundHalfEven(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// A missing key gives the default, but a key that is present with null, an array, an object or
// text such as "12a" throws, so callers must be ready for both outcomes.
std::int32_t Util::GetIntFromJson(const nlohmann::json& dict, const std::string& key,
                                  std::int32_t defaultValue) {
    if (!dict.is_object() || !dict.contains(key)) return defaultValue;
    const auto& v = dict.at(key);
    if (v.is_number_integer()) return static_cast<std::int32_t>(v.get<std::int64_t>());
    if (v.is_number_float()) {
        // Checked as a double: a value beyond every integer's range has no integer to round to.
        const double r = std::nearbyint(v.get<double>());
        // The test runs on the rounded value: 2147483647.4 still fits, while 2147483647.5 becomes
        // 2147483648 and throws. The negated form also rejects NaN, for which both comparisons are
        // false.
        if (!(r >= -2147483648.0 && r <= 2147483647.0))
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(r);
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        std::int32_t out = 0;
        // from_chars skips no spaces and accepts no leading plus. It stops at the first character
        // that does not fit, so the end pointer is compared to reject "12a".
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return out;
    }
    throw std::invalid_argument("Input string was not in a correct format.");
}

float Util::GetFloatFromJson(const nlohmann::json& dict, const std::string& key, float defaultValue) {
    if (!dict.is_object() || !dict.contains(key)) return defaultValue;
    const auto& v = dict.at(key);
    if (v.is_number()) return v.get<float>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        float out = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return out;
    }
    throw std::invalid_argument("Input string was not in a correct format.");
}

// Returns whether the text was recognised, not its value; out is left untouched otherwise. Spaces
// are not trimmed, so " true" is not recognised.
bool Util::ParseBool(std::string_view text, bool& out) {
    const std::string lower = TextHelpers::ToLower(text);
    if (lower == "true") return out = true, true;
    if (lower == "false") return out = false, true;
    return false;
}

bool Util::GetBoolFromJson(const nlohmann::json& dict, const std::string& key, bool defaultValue) {
    if (!dict.is_object() || !dict.contains(key)) return defaultValue;
    const auto& v = dict.at(key);
    if (v.is_null()) return defaultValue;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    bool out = false;
    if (v.is_string() && ParseBool(v.get<std::string>(), out)) return out;
    // Unlike the integer and float reads, this one logs an unreadable value and returns the
    // default instead of throwing.
    engine::Debug::LogException("String was not recognized as a valid Boolean: " + v.dump());
    return defaultValue;
}

std::optional<std::string> Util::GetValueFromDictonary(const nlohmann::json& dict, const std::string& key) {
    if (!dict.is_object() || !dict.contains(key)) return std::nullopt;
    return ValueText(dict.at(key));
}

// ---- compression and digests ----

std::optional<Bytes> Util::DecompressBytes(const std::optional<Bytes>& compressedBytes, std::size_t maxBytes,
                                           bool* overBound) {
    // Cleared before any return, so a true flag means that the size limit was hit and not that the
    // data was damaged.
    if (overBound) *overBound = false;
    if (!compressedBytes) return std::nullopt;
    z_stream zs{};
    // inflateInit expects the zlib wrapper; gzip files or raw deflate data end as invalid. Once it
    // succeeds, every way out has to pass through inflateEnd, which frees zlib's state.
    if (inflateInit(&zs) != Z_OK) {
        Debug::LogException("zlib could not start");
        return std::nullopt;
    }
    zs.next_in = const_cast<Bytef*>(compressedBytes->data());
    zs.avail_in = static_cast<uInt>(compressedBytes->size());
    Bytes out;
    unsigned char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = sizeof buf - zs.avail_out;
        // Checked before the chunk is appended, so the output never grows past maxBytes. With a
        // limit of 20000, a first chunk of 16384 passes, and 4000 more would make 20384 and stop
        // the call.
        if (out.size() + produced > maxBytes) {
            inflateEnd(&zs);
            if (overBound) *overBound = true;
            engine::Debug::LogWarning("Compressed data of " + std::to_string(compressedBytes->size()) +
                                      " bytes inflates past " + std::to_string(maxBytes) +
                                      " bytes; it is not used");
            return std::nullopt;
        }
        out.insert(out.end(), buf, buf + produced);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;
    }
    inflateEnd(&zs);
    // Truncated input ends up here because inflate can make no more progress, and what was
    // inflated so far is dropped. zlib may leave msg null in that case, hence the fallback text.
    if (rc != Z_STREAM_END) {
        Debug::LogException(std::string("Invalid zlib data: ") +
                            (zs.msg ? zs.msg : "unexpected end of data"));
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> Util::DecompressToString(const std::optional<Bytes>& compressedBytes) {
    auto bytes = DecompressBytes(compressedBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> Util::GenerateMD5FromString(const std::string& input) {
    // Characters outside ASCII count as "?": one per UTF-8 sequence.
    std::string ascii;
    // Continuation bytes, whose top bits are 10, add nothing, so "café" is hashed as "caf?". Texts
    // that differ only in their non-ASCII characters can therefore share a digest.
    for (size_t i = 0; i < input.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(input[i]);
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80)
            ascii += '?';
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(ascii.data(), ascii.size(), digest, &len, EVP_md5(), nullptr) != 1) {
        Debug::Log("MD5 digest failed");
        engine::Debug::LogException("MD5 digest failed");
        return std::nullopt;
    }
    std::ostringstream hex;
    // The width applies to the next output only, so it is set again for each byte; without the
    // zero fill, a byte of 10 would not print as "0a".
    for (unsigned i = 0; i < len; ++i) hex << std::hex << std::setw(2) << std::setfill('0') << int(digest[i]);
    return hex.str();
}

// ---- dates ----

std::int64_t Util::GetMilliSeconds(DateTime dateTime) {
    return dateTime.time_since_epoch().count();
}

DateTime Util::GetDateFromMillis(double milliseconds) {
    // llround sends halves away from zero, so 2.5 becomes 3 here, where RoundHalfEven gives 2.
    return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(milliseconds))));
}

DateTime Util::GetDateFromMillis(const std::string& milliseconds) {
    double v = 0;
    auto r = std::from_chars(milliseconds.data(), milliseconds.data() + milliseconds.size(), v);
    // Text that is not wholly a number counts as 0, which yields the epoch.
    if (r.ec != std::errc() || r.ptr != milliseconds.data() + milliseconds.size()) v = 0;
    return GetDateFromMillis(v);
}

// Parses the fixed-width date form used in HTTP headers: "Thu, 01 Jan 1970 00:01:00 GMT" gives
// 60000. Text that does not fit is logged and gives 0, the same result as the epoch itself.
std::int64_t Util::GetMillisFromServerTime(const std::string& time) {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "ddd, dd MMM yyyy HH:mm:ss GMT", exactly 29 characters.
    auto digits = [&](size_t at, size_t n, int& out) {
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(time[i]))) return false;
            out = out * 10 + (time[i] - '0');
        }
        return true;
    };
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, month = -1, weekday = -1;
    // The length test must stay first: the conditions run left to right, and the fixed positions
    // after it exist only in a text of 29 characters.
    bool ok = time.size() == 29 && time[3] == ',' && time[4] == ' ' && time[7] == ' ' && time[11] == ' ' &&
              time[16] == ' ' && time[19] == ':' && time[22] == ':' && time.compare(25, 4, " GMT") == 0 &&
              digits(5, 2, day) && digits(12, 4, year) && digits(17, 2, hour) && digits(20, 2, minute) &&
              digits(23, 2, second);
    for (int i = 0; ok && i < 7; ++i)
        if (time.compare(0, 3, kDays[i]) == 0) weekday = i;
    for (int i = 0; ok && i < 12; ++i)
        if (time.compare(8, 3, kMonths[i]) == 0) month = i + 1;
    using namespace std::chrono;
    // An unmatched month is replaced by 1 just to build the date; the month test below still
    // rejects the text.
    year_month_day ymd{std::chrono::year(year),
                       std::chrono::month(static_cast<unsigned>(month > 0 ? month : 1)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // ymd.ok() refuses dates such as 30 February and must come before the weekday is computed.
    // That weekday has to equal the stated one; c_encoding counts from Sunday as 0, so kDays must
    // start with "Sun".
    ok = ok && weekday >= 0 && month > 0 && ymd.ok() && hour < 24 && minute < 60 && second < 60 &&
         std::chrono::weekday(sys_days(ymd)).c_encoding() == unsigned(weekday);
    if (!ok) {
        Debug::LogException("String '" + time + "' was not recognized as a valid DateTime.");
        return 0;
    }
    auto tp = sys_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
    return GetMilliSeconds(time_point_cast<milliseconds>(tp));
}

// ---- conversions ----

std::int32_t Util::ConvertStringToInt(const std::optional<std::string>& value, std::int32_t defaultValue) {
    if (!value || value->empty()) return defaultValue;
    const std::string trimmed = TextHelpers::Trim(*value, TextHelpers::kWhiteSpace);
    std::string_view s = trimmed;
    // from_chars accepts a minus but no plus, so a leading plus is removed: "+7" reads as 7.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t out = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // Leftover characters and overflow fail as well: "12a" and "3000000000" both give the default
    // after a log line.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        Debug::Log("KV_Util.ConvertStringToInt->>Exception: Input string was not in a correct format.");
        return defaultValue;
    }
    return out;
}

// ---- platform ----

bool Util::IsNetworkAvailable() {
    auto p = engine::Application::platform();
    // The macOS and Windows editors count as online without asking for reachability; other editors
    // go on to the real check.
    if (engine::Application::isEditor() &&
        (p == engine::RuntimePlatform::OSXEditor || p == engine::RuntimePlatform::WindowsEditor))
        return true;
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool Util::IsEditor() {
    return DeviceInfoManager::isEditor;
}

Plateform Util::GetRuntimePlatform() {
    // The editors stand in for a device, Windows for Android and macOS for iOS, so code that
    // branches on the result takes a mobile path there. No case yields Plateform::Amazon.
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::WindowsEditor:
            return Plateform::Android;
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::OSXEditor:
            return Plateform::IOS;
        case engine::RuntimePlatform::tvOS:
            return Plateform::TVOS_IOS;
        case engine::RuntimePlatform::TizenPlayer:
            return Plateform::TIZEN;
        default:
            return Plateform::None;
    }
}

// ---- textures ----

engine::TextureFormat Util::GetTextureFormat() {
    // The macOS editor counts as iOS here through GetRuntimePlatform, while tvOS gets the ASTC
    // format.
    return GetRuntimePlatform() == Plateform::IOS ? engine::TextureFormat::PVRTC_RGBA2
                                                  : engine::TextureFormat::ASTC_12x12;
}

std::shared_ptr<engine::Texture2D> Util::GetTexture(const std::optional<Bytes>& bytes, bool highQuality,
                                                    bool shouldCompress) {
    try {
        // Absent bytes, an image that does not load and a thrown exception all give a null pointer
        // without a log line from here, so callers must test the result.
        if (!bytes) return nullptr;
        auto tex = std::make_shared<engine::Texture2D>(0, 0, GetTextureFormat(), false);
        if (!tex->LoadImage(*bytes)) return nullptr;
        if (shouldCompress) tex->Compress(highQuality);
        return tex;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// ---- preference shortcuts ----

void Util::putFloatInPref(const std::string& key, float value) {
    KVPlayerPref::SetFloat(key, value);
}
void Util::putIntInPref(const std::string& key, std::int32_t value) {
    KVPlayerPref::SetInt(key, value);
}
void Util::putStringInPref(const std::string& key, const std::optional<std::string>& value) {
    KVPlayerPref::SetString(key, value);
}

std::optional<std::string> Util::ReadFromExternalStorage_Android(const std::string& fileName) {
    // The write permission is checked although this only reads; on Android, holding it also grants
    // reading of external storage.
    if (!AndroidPermissionUtil::IsPermissionGranted(AndroidPermissionUtil::PERMISSION_WRITE_EXTERNAL_STORAGE))
        return std::nullopt;
    auto ctx = AndroidNativeManager::GetContextForAndroid();
    if (!ctx) {
        Debug::Log("ReadFromExternalStorage_Android: no activity");
        return std::nullopt;
    }
    auto text = AndroidNativeManager::CallStatic<std::optional<std::string>>(
        AndroidNativeManager::CLASS_UTIL, "readFileFromExternalStorage", {*ctx, fileName});
    if (!text) return std::nullopt;
    // Only that it is there: the file is a developer's, and a release build ignores it.
    Debug::LogImportant("ReadFromExternalStorage_Android: found {0}", {fileName});
    return text;
}

}  // namespace KVPlugins::Utilities
