/*
 * Plays a social network's sign-in, profile and event logging from staged values, answering within
 * the call itself. `SocialState` holds the staged answers, the current session and the record of
 * what was logged, all under one mutex. Calls with a callback work out their result under the lock
 * and invoke the callback after releasing it. `Init` has to come before a sign-in can succeed, and
 * `API` answers with the profile only while a token is held.
 */
#include "services/SocialNetwork.h"

#include <mutex>

#include "services/SdkState.h"

namespace services {
namespace {

struct SocialState {
    std::mutex mutex;
    bool initialized = false;
    std::optional<SocialNetwork::AccessToken> token;
    // Kept apart from `token` because it takes effect only when `Init` runs.
    std::optional<SocialNetwork::AccessToken> remembered;
    SocialNetwork::LoginOutcome outcome = SocialNetwork::LoginOutcome::Success;
    SocialNetwork::AccessToken next{"token-10001", "10001"};
    std::string profile = R"({"id":"10001","name":"Ann Lee","first_name":"Ann","last_name":"Lee"})";
    std::string profileError;
    std::vector<SocialNetwork::AppEvent> events;
    int activations = 0;
    std::vector<std::string> permissions, queries;
};

// The mutex is not recursive, so code running inside a `SocialLocked` call must not call another
// method that locks, `Reset` included.
constexpr detail::SdkState<SocialState, &SocialNetwork::Reset> SocialLocked{};

}  // namespace

void SocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    SocialLocked([](SocialState& s) {
        s.initialized = true;
        if (s.remembered) s.token = s.remembered;
    });
    // Runs outside the lock, so the callback can go on to `IsLoggedIn` or a sign-in without
    // deadlocking.
    if (onInitComplete) onInitComplete();
}
bool SocialNetwork::IsInitialized() {
    return SocialLocked([](SocialState& s) { return s.initialized; });
}
bool SocialNetwork::IsLoggedIn() {
    return SocialLocked([](SocialState& s) { return s.token.has_value(); });
}
void SocialNetwork::LogOut() {
    SocialLocked([](SocialState& s) {
        s.token.reset();
        // Left in place, the remembered sign-in would log the player back in at the next `Init`.
        s.remembered.reset();
    });
}
void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             const std::function<void(const LoginResult&)>& callback) {
    LoginResult result = SocialLocked([&](SocialState& s) {
        // Recorded before the outcome is decided, so the permissions of a refused or cancelled
        // sign-in can be read back too.
        s.permissions = permissions;
        LoginResult r;
        // Checked ahead of the staged outcome: before `Init`, even a staged success or cancel
        // comes back as this error. Only the success branch touches `token`, so an earlier session
        // survives an error or a cancel.
        if (!s.initialized) {
            r.Error = "The SDK is not initialised";
        } else if (s.outcome == LoginOutcome::Error) {
            r.Error = "Login failed";
        } else if (s.outcome == LoginOutcome::Cancel) {
            r.Cancelled = true;
        } else {
            s.token = s.next;
        }
        return r;
    });
    if (callback) callback(result);
}
std::optional<SocialNetwork::AccessToken> SocialNetwork::CurrentAccessToken() {
    return SocialLocked([](SocialState& s) { return s.token; });
}
void SocialNetwork::API(const std::string& query, const std::function<void(const GraphResult&)>& callback) {
    GraphResult result = SocialLocked([&](SocialState& s) {
        // Queries are recorded even when nobody is signed in.
        s.queries.push_back(query);
        if (!s.token) return GraphResult{"Not logged in", {}};
        // A staged error wins over the profile: the raw result is then empty, so the two are never
        // both filled.
        return GraphResult{s.profileError, s.profileError.empty() ? s.profile : std::string()};
    });
    if (callback) callback(result);
}
void SocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const Params& parameters) {
    // The empty currency marks an ordinary event; `LogPurchase` fills it in.
    SocialLocked([&](SocialState& s) { s.events.push_back({name, valueToSum, parameters, {}}); });
}
void SocialNetwork::LogPurchase(float amount, const std::string& currency, const Params& parameters) {
    SocialLocked([&](SocialState& s) {
        s.events.push_back({"fb_mobile_purchase", amount, parameters, currency});
    });
}
void SocialNetwork::ActivateApp() {
    SocialLocked([](SocialState& s) { ++s.activations; });
}

void SocialNetwork::SetRememberedLogin(const std::string& userId, const std::string& token) {
    // The token text comes first in `AccessToken`, the reverse of this method's parameter order.
    SocialLocked([&](SocialState& s) { s.remembered = AccessToken{token, userId}; });
}
void SocialNetwork::SetLoginOutcome(LoginOutcome outcome, const std::string& userId,
                                    const std::string& token) {
    SocialLocked([&](SocialState& s) {
        // The outcome holds for every later sign-in until it is staged again or reset; it is not
        // used up by one attempt.
        s.outcome = outcome;
        s.next = AccessToken{token, userId};
    });
}
void SocialNetwork::SetProfile(const std::string& rawJson, const std::string& error) {
    SocialLocked([&](SocialState& s) {
        s.profile = rawJson;
        s.profileError = error;
    });
}
std::vector<SocialNetwork::AppEvent> SocialNetwork::Events() {
    return SocialLocked([](SocialState& s) { return s.events; });
}
int SocialNetwork::Activations() {
    return SocialLocked([](SocialState& s) { return s.activations; });
}
std::vector<std::string> SocialNetwork::LastPermissions() {
    return SocialLocked([](SocialState& s) { return s.permissions; });
}
std::vector<std::string> SocialNetwork::Queries() {
    return SocialLocked([](SocialState& s) { return s.queries; });
}
void SocialNetwork::Reset() {
    SocialLocked([](SocialState& s) {
        s.initialized = false;
        s.token.reset();
        s.remembered.reset();
        s.outcome = LoginOutcome::Success;
        // This sign-in and the profile below repeat the initialisers in `SocialState`; change both
        // places together, or a reset will differ from a first start.
        s.next = AccessToken{"token-10001", "10001"};
        s.profile = R"({"id":"10001","name":"Ann Lee","first_name":"Ann","last_name":"Lee"})";
        s.profileError.clear();
        s.events.clear();
        s.activations = 0;
        s.permissions.clear();
        s.queries.clear();
    });
}

}  // namespace services
