/*
 * Holds the application's facts in one State guarded by a mutex, which the accessors reach through
 * Read and Write. Path getters derive folders from it and create the writable ones on demand.
 * OpenURL, ActivateDeepLink and Quit record what happened for others to poll, and deep links also
 * raise an event. The URL coders are pure functions that share no state.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/Debug.h"
#include "engine/core/ProcessRun.h"
#include "engine/platform/LockedState.h"

#ifndef HOVREN_ASSETS_DIR
// Used when the build defines no folder; being relative, it resolves against the working
// directory.
#define HOVREN_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

// The initialisers are the defaults that ResetForTests restores, so a new field needs a sensible
// one here.
struct State {
    std::string absoluteURL;
    RuntimePlatform platform = RuntimePlatform::Android;
    bool editor = false;
    bool debugBuild = false;
    std::string dataFolder;  // empty: the default under the system temp folder
    std::string version = "0.1.70";
    std::string identifier = "com.hovren.game";
    std::string productName = "Hovren";
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedURLs;
    bool quitRequested = false;
    int targetFrameRate = -1;
    bool runInBackground = false;
};

using Locked = detail::LockedState<State>;
using detail::Read;
using detail::Write;

std::string EnsureFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A failure is only logged and the path is returned anyway, so callers learn of it when they
    // use the folder.
    if (ec) Debug::LogError("Application: cannot create folder " + dir.string() + ": " + ec.message());
    return dir.string();
}

fs::path DataFolder() {
    std::string dir = Read(&State::dataFolder);
    // A folder set through SetDataFolder wins; otherwise the system temp folder is used, or /tmp
    // when that lookup fails.
    if (!dir.empty()) return dir;
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    return (ec ? fs::path("/tmp") : tmp) / "hovren-data";
}

// Returns 0 to 15, or -1 for a character that is no hex digit, which UnEscapeURL uses to detect
// malformed escapes.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StaysInURL(unsigned char c) {
    // Explicit ASCII ranges keep the answer independent of the locale, and bytes of multi-byte
    // UTF-8 characters are always escaped.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '_':
        case '.':
        case '*':
        case '(':
        case ')':
        case '~':
            return true;
        default:
            return false;
    }
}

}  // namespace

RuntimePlatform Application::platform() {
    return Read(&State::platform);
}
void Application::SetPlatform(RuntimePlatform platform) {
    Write(&State::platform, platform);
}
bool Application::isEditor() {
    return Read(&State::editor);
}
void Application::SetIsEditor(bool editor) {
    Write(&State::editor, editor);
}

bool Application::isMobilePlatform() {
    switch (platform()) {
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::TizenPlayer:
        case RuntimePlatform::WSAPlayerARM:
            return true;
        default:
            return false;
    }
}

bool Application::isDebugBuild() {
    return Read(&State::debugBuild);
}
void Application::SetIsDebugBuild(bool debug) {
    Write(&State::debugBuild, debug);
}

std::string Application::persistentDataPath() {
    return EnsureFolder(DataFolder());
}
std::string Application::temporaryCachePath() {
    return EnsureFolder(DataFolder() / "cache");
}

std::string Application::streamingAssetsPath() {
    const char* env = std::getenv("HOVREN_ASSETS");
    // An empty variable counts as unset. Unlike the data folders, this one is not created.
    return env && *env ? env : HOVREN_ASSETS_DIR;
}

std::string Application::dataPath() {
    return streamingAssetsPath();
}
void Application::SetDataFolder(const std::string& dir) {
    Write(&State::dataFolder, dir);
}

std::string Application::version() {
    return Read(&State::version);
}
void Application::SetVersion(const std::string& version) {
    Write(&State::version, version);
}
std::string Application::identifier() {
    return Read(&State::identifier);
}
void Application::SetIdentifier(const std::string& identifier) {
    Write(&State::identifier, identifier);
}
std::string Application::productName() {
    return Read(&State::productName);
}
void Application::SetProductName(const std::string& name) {
    Write(&State::productName, name);
}
SystemLanguage Application::systemLanguage() {
    return Read(&State::language);
}
void Application::SetSystemLanguage(SystemLanguage language) {
    Write(&State::language, language);
}
NetworkReachability Application::internetReachability() {
    return Read(&State::reachability);
}
void Application::SetInternetReachability(NetworkReachability r) {
    Write(&State::reachability, r);
}

void Application::OpenURL(const std::string& url) {
    // A query may carry the player's data: the log line keeps the address only.
    const auto query = url.find('?');
    // For "page?id=5" the log shows "page?(query not logged)", while the full address is still
    // recorded below.
    Debug::Log("Application.OpenURL: " +
               (query == std::string::npos ? url : url.substr(0, query) + "?(query not logged)"));
    // Locked by hand because the list is appended to in place; a Read followed by a Write could
    // lose an address added by another thread in between.
    std::lock_guard lock(Locked::Mutex());
    Locked::Get().openedURLs.push_back(url);
}

std::string Application::absoluteURL() {
    return Read(&State::absoluteURL);
}

void Application::ActivateDeepLink(const std::string& url) {
    {
        // The lock ends with this block, before the event is raised, so a handler can call
        // absoluteURL() without deadlocking and already sees the new link.
        std::lock_guard lock(Locked::Mutex());
        Locked::Get().absoluteURL = url;
    }
    deepLinkActivated.Raise(url);
}

std::vector<std::string> Application::OpenedURLs() {
    return Read(&State::openedURLs);
}

void Application::Quit() {
    Debug::Log("Application.Quit requested");
    // Only sets a flag and returns; the caller keeps running.
    Write(&State::quitRequested, true);
}

bool Application::quitRequested() {
    return Read(&State::quitRequested);
}

int Application::targetFrameRate() {
    return Read(&State::targetFrameRate);
}
void Application::SetTargetFrameRate(int fps) {
    Write(&State::targetFrameRate, fps);
}
bool Application::runInBackground() {
    return Read(&State::runInBackground);
}
void Application::SetRunInBackground(bool run) {
    Write(&State::runInBackground, run);
}

std::string Application::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // The unsigned cast matters for bytes from 0x80 up: as a negative char, the shift below
        // would give an index outside kHex.
        auto c = static_cast<unsigned char>(ch);
        if (StaysInURL(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            // Two digits, high half first: "é" is the bytes C3 A9 and becomes "%c3%a9". A literal
            // "+" becomes "%2b", so it cannot be mistaken for a space when decoded.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string Application::UnEscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // The bounds test comes first, so the digits are never read past the end: "50%" and
            // "%2G" pass through unchanged.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // "%4a" gives 4 * 16 + 10 = 74, the letter J. The index then skips both digits, and
            // the loop steps past the "%".
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

void Application::ResetForTests() {
    {
        std::lock_guard lock(Locked::Mutex());
        // Replacing the whole State under one lock means other threads see either the old values
        // or the defaults, not a mixture.
        Locked::Get() = State{};
    }
    // Event handlers live outside State, so they are dropped separately.
    deepLinkActivated.Clear();
}

namespace {
// What the system hands the process (folders, platform, language, opened addresses): kept across worlds.
const ProcessRunHook kApplicationNewRun([] { Application::ResetForTests(); });
}  // namespace

}  // namespace engine
