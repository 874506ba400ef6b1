#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// The platform the game believes it runs on; numbered as in the usual engine.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
    WSAPlayerX86 = 18,
    WSAPlayerX64 = 19,
    WSAPlayerARM = 20,
    TizenPlayer = 23,
    PS4 = 25,
    XboxOne = 27,
    tvOS = 31,
    Switch = 32,
};

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// Facts about the running application, all settable so tests and the executable can stage any device.
/// Thread-safe.
class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);  ///< default Android
    static bool isEditor();
    static void SetIsEditor(bool editor);
    /// True on the phone and tablet platforms (Android, iPhone, Tizen, Windows Store on ARM).
    static bool isMobilePlatform();
    static bool isDebugBuild();
    static void SetIsDebugBuild(bool debug);

    /// The writable data folder (created on demand); default "<system temp>/hovren-data".
    static std::string persistentDataPath();
    /// persistentDataPath() + "/cache", created on demand.
    static std::string temporaryCachePath();
    /// The built-in content folder: env HOVREN_ASSETS when set, else the build's assets folder.
    static std::string streamingAssetsPath();
    /// The game's read-only data: the same built-in content folder.
    static std::string dataPath();
    static void SetDataFolder(const std::string& dir);

    static std::string version();  ///< default "0.1.70"
    static void SetVersion(const std::string& version);
    static std::string identifier();  ///< default "com.hovren.game"
    static void SetIdentifier(const std::string& identifier);
    static std::string productName();  ///< default "Hovren"
    static void SetProductName(const std::string& name);
    static SystemLanguage systemLanguage();  ///< default English
    static void SetSystemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();  ///< default ReachableViaLocalAreaNetwork
    static void SetInternetReachability(NetworkReachability reachability);

    /// Headless: logs the address and records it.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedURLs();
    /// The link the app was opened with; empty when it was not opened through one.
    static std::string absoluteURL();
    /// Raised with the link whenever the app is opened through a deep link while running.
    static inline Event<std::string> deepLinkActivated;
    /// The platform opening the app through a link: records it and raises the event.
    static void ActivateDeepLink(const std::string& url);
    /// Asks the frame loop to stop; it reads quitRequested().
    static void Quit();
    static bool quitRequested();

    static int targetFrameRate();  ///< default -1: the platform's own rate
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    /// Form encoding of UTF-8 bytes: letters, digits and -_.*()~ stay, space becomes "+", every other
    /// byte "%xx" in lower-case hex (e.g. "a b&c" -> "a+b%26c").
    static std::string EscapeURL(std::string_view text);
    /// The inverse: "+" becomes a space, "%xx" (either case) its byte; a malformed "%" stays as it is.
    static std::string UnEscapeURL(std::string_view text);

    /// Back to every default; forgets opened addresses and a quit request.
    static void ResetForTests();
};

}  // namespace engine
