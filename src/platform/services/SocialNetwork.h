#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace services {

/// The desktop stand-in for the social network's SDK: start-up, sign-in with read permissions, the
/// current access token, profile requests and app events. Tests stage the sign-in outcome, the profile
/// the network answers and a remembered sign-in, and read back the events the game logged. Callbacks come
/// at once, on the calling (main) thread.
class SocialNetwork {
public:
    using Params = std::map<std::string, std::variant<int, std::string>>;
    struct AccessToken {
        std::string TokenString;
        std::string UserId;
    };
    struct LoginResult {
        std::string Error;  ///< empty unless the sign-in failed
        bool Cancelled = false;
    };
    struct GraphResult {
        std::string Error;
        std::string RawResult;
    };
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        Params parameters;
        std::string currency;  ///< purchases only
    };
    enum class LoginOutcome { Success, Cancel, Error };

    static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
    static bool IsInitialized();
    static bool IsLoggedIn();
    static void LogOut();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         const std::function<void(const LoginResult&)>& callback);
    static std::optional<AccessToken> CurrentAccessToken();
    static void API(const std::string& query, const std::function<void(const GraphResult&)>& callback);
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const Params& parameters);
    static void LogPurchase(float amount, const std::string& currency, const Params& parameters);
    static void ActivateApp();

    // ---- staging ----
    /// A sign-in the SDK remembers from an earlier run: logged in as soon as it starts.
    static void SetRememberedLogin(const std::string& userId, const std::string& token);
    static void SetLoginOutcome(LoginOutcome outcome, const std::string& userId = "10001",
                                const std::string& token = "token-10001");
    /// The profile object the network answers, as raw JSON text; an error instead when `error` is set.
    static void SetProfile(const std::string& rawJson, const std::string& error = {});

    static std::vector<AppEvent> Events();
    static int Activations();
    static std::vector<std::string> LastPermissions();
    static std::vector<std::string> Queries();
    static void Reset();
};

}  // namespace services
