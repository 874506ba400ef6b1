// The online layer's core: creation and start, the frame step and the server clock, pause handling, the
// network watch, the request gate with its open-request count, the common ends and the wiring of the
// backend's events.
#include "online/KV_AsyncMultiplayer.h"

#include <cmath>
#include <ctime>

#include "backend/KSException.h"
#include "backend/KSManagerEvents.h"
#include "backend/chat/ChatEvents.h"
#include "backend/gifts/GiftsEvents.h"
#include "backend/leaderboards/LeaderboardsEvents.h"
#include "backend/leagues/LeaguesEvents.h"
#include "backend/lobby/LobbyEvents.h"
#include "backend/notifications/NotificationsEvents.h"
#include "backend/scores/ScoresEvents.h"
#include "backend/sessions/SessionsEvents.h"
#include "backend/social/SocialEvents.h"
#include "backend/storage/StorageEvents.h"
#include "backend/timer/Timer.h"
#include "backend/timer/TimerEvents.h"
#include "backend/users/KSUser.h"
#include "backend/users/UserProfileEvents.h"
#include "backend/wallet/WalletEvents.h"
#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SleepTimeout.h"
#include "online/KV_ChatHandler.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KV_ExternDeclarations.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"

namespace KV_Async {

ENGINE_COMPONENT(KV_AsyncMultiplayer) {}

KV_AsyncMultiplayer::KV_AsyncMultiplayer() = default;
KV_AsyncMultiplayer::~KV_AsyncMultiplayer() = default;

std::string KV_AsyncMultiplayer::LoginTypeName(KV_Login_Type type) {
    switch (type) {
        case KV_Login_Type::None:
            return "None";
        case KV_Login_Type::UserName:
            return "UserName";
        case KV_Login_Type::Guest:
            return "Guest";
        case KV_Login_Type::Facebook:
            return "Facebook";
        case KV_Login_Type::Twitter:
            return "Twitter";
        case KV_Login_Type::Google:
            return "Google";
        case KV_Login_Type::Email:
            return "Email";
        case KV_Login_Type::KV_ID:
            return "KV_ID";
        case KV_Login_Type::Max:
            return "Max";
    }
    // Reached by a value outside the listed enumerators, such as one cast from an integer: 42
    // gives "42".
    return std::to_string(static_cast<int>(type));
}

// The level is cast straight to the native log type, so it must be one of that enum's values;
// OnFaliure passes 2.
void KV_AsyncMultiplayer::Log(const std::string& text, int level) {
    KVPlugins::KV_ExternDeclarations::NativeLog(
        log_prefix + text, static_cast<KVPlugins::KV_ExternDeclarations::LogType>(level));
}

// Unscaled time keeps the server clock, the network watch and the pause length running when the
// game's time scale is zero.
double KV_AsyncMultiplayer::Now() {
    return static_cast<double>(engine::Time::unscaledTime());
}

// ---- creation -------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::Init() {
    // The outcome depends on how far the layer has come: without one, an object is created;
    // without a server time, the time is requested; otherwise success is raised before this call
    // returns. The instance is set in Start, so a second Init before that creates another object,
    // and Start then removes the later component.
    auto* layer = Instance();
    if (!layer) {
        auto* go = engine::GameObject::Create("KV_AsyncMultiplayer");
        // Kept from now: a scene load requested in the same frame would take it away before it starts.
        engine::Object::DontDestroyOnLoad(go);
        go->AddComponent<KV_AsyncMultiplayer>();
        return;
    }
    // Zero stands for "no server time yet", here and in the two time handlers.
    if (currentTimeInSeconds == 0) {
        layer->GetCurrentTime();
        return;
    }
    if (!bCheckOnceForRunningLeagues && KV_ServerLayer::IsUsingRunningLeagues_KV() &&
        layer->PlayerPresent()) {
        auto& p = *layer->player;
        const bool noRunning = !p.leagues || p.leagues->RunningLeagues().empty();
        // Asks when the player has no running leagues or when the list of existing leagues is
        // missing or empty.
        if (noRunning || !p.existingLeagues || p.existingLeagues->empty()) {
            // Marked before the request goes out, so later Init calls do not ask again, whatever
            // the answer is.
            bCheckOnceForRunningLeagues = true;
            layer->GetRunningLeagues_KV();
        }
    }
    OnAsyncSuccessEvent.Raise(currentTimeInSeconds, std::string());
}

bool KV_AsyncMultiplayer::isPlayerValid() const {
    return player && !player->userName.empty();
}

void KV_AsyncMultiplayer::Start() {
    // An earlier layer wins. The later component destroys itself before it touches the shared
    // state.
    if (Instance()) {
        engine::Object::Destroy(this);
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    KV_ServerLayer::Init();
    if (!KV_ServerLayer::IsEnabled()) {
        // A disabled layer stays as the instance but loads nothing and asks for no time. Listeners
        // waiting for start-up get this failure instead.
        OnAsyncFailedEvent.Raise(-1, std::string("ASYNC_DISABLED"), std::string());
        return;
    }
    KV_WWWRequest::SetComponentRef(this);
    Load();
    // The answer finishes start-up: the first time received raises OnAsyncSuccessEvent, and a
    // failure before that raises OnAsyncFailedEvent.
    GetCurrentTime();
}

void KV_AsyncMultiplayer::OnEnable() {
    // OnEnable runs before Start, so the handlers are in place when the first time request is
    // sent.
    RegisterEventHandlers();
}

void KV_AsyncMultiplayer::OnDisable() {
    UnRegisterEventHandlers();
}

void KV_AsyncMultiplayer::OnApplicationQuit() {
    // Quit and destruction both drop the player; whichever comes second finds it already empty.
    player.reset();
}

void KV_AsyncMultiplayer::OnDestroy() {
    player.reset();
}

// ---- frame step, clock and pause ------------------------------------------------------------------

void KV_AsyncMultiplayer::Update() {
    if (!KV_ServerLayer::IsEnabled()) return;
    const double t = Now();
    // Zero until the first server answer sets it, so the clock does not run from an unknown start.
    if (prevDeltaTime > 0) {
        const double d = t - prevDeltaTime;
        // Short frames add up because prevDeltaTime moves only when a step is taken. From 10.0, a
        // frame at 10.2 changes nothing; one at 10.35 adds 0.35 s to the clock and 350 ms to the
        // date, and the next step is measured from 10.35.
        if (d > static_cast<double>(0.3f)) {
            currentTimeInSeconds += d;
            prevDeltaTime = t;
            currentDateTime += std::chrono::milliseconds(std::llround(d * 1000.0));
            if (player) player->Update(d);
        }
        if (KV_ServerLayer::IsAutoSyncTime() &&
            std::fabs(t - prevSyncTimeInSeconds) > static_cast<double>(KV_ServerLayer::AutoSyncDuration())) {
            // Set before the request, so a slow or failed answer does not cause a new request on
            // the next frame; the next try waits a full sync duration.
            prevSyncTimeInSeconds = t;
            GetCurrentTime("sync");
        }
    }
    // The watch polls only while an interval is set. The time is noted before the check, so the
    // next poll comes a full interval later whatever the result.
    if (interval > 0 && t - prevTime > interval) {
        prevTime = t;
        const bool available = IsNetworkAvailable();
        if (available != bNetworkStatus) {
            bNetworkStatus = available;
            OnNetworkEvent(available, std::string());
        }
    }
}

void KV_AsyncMultiplayer::OnApplicationPause(bool paused) {
    OnPause(paused);
}

void KV_AsyncMultiplayer::OnApplicationFocus(bool focused) {
    OnPause(!focused);
}

void KV_AsyncMultiplayer::OnPause(bool paused) {
    // Pause and focus changes both arrive here, and the platform may send both for one
    // interruption. Comparing with the stored state lets the first through and drops the repeat.
    // Nothing is tracked before login.
    if (!KV_ServerLayer::IsEnabled() || !Instance() || !bIsLoggedIn || paused == bApplicationPaused) return;
    bApplicationPaused = paused;
    const double t = Now();
    // The time is asked for again after an absence of at least 10 s. Left at 100 and back at 108,
    // the clock carries on; back at 112, a request tagged "pause" goes out.
    if (paused) {
        pauseTime = t;
    } else if (std::fabs(t - pauseTime) >= 10.0) {
        Instance()->GetCurrentTime("pause");
    }
}

void KV_AsyncMultiplayer::GetCurrentTime(const std::string& tag) {
    if (!KV_ServerLayer::IsEnabled()) return;
    // With auto sync on, a tag containing "sync" skips the gate: it is not counted, shows no
    // indicator and raises no offline failure. With auto sync off, the same tag is treated like an
    // ordinary request.
    const bool sync =
        KV_ServerLayer::IsAutoSyncTime() && !tag.empty() && tag.find("sync") != std::string::npos;
    if (!sync && !InitialCheck(tag)) return;
    Kestrune::Timer::GetCurrentTime(tag);
}

KV_AsyncMultiplayer::DateTime KV_AsyncMultiplayer::ConvertFromUnixTimestamp(double seconds) {
    return Kestrune::Timer::ConvertToDateTime(seconds);
}

std::int64_t KV_AsyncMultiplayer::ConvertToUnixTimestamp(DateTime date) {
    const auto ms = date.time_since_epoch().count();
    // Rounds down on both sides of 1970, where plain division would round negative values towards
    // zero. 1999 ms gives 1, -1 ms gives -1 and -1500 ms gives -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

namespace {
/// A date as the clock's log lines write it: "2026-12-28 12:00:00" in UTC.
std::string DateText(KV_AsyncMultiplayer::DateTime date) {
    // Floored to whole seconds first, so a date before 1970 with a fraction is not moved up a
    // second.
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(date));
    std::tm utc{};
    // A date the calendar conversion cannot hold is written as its raw number of seconds.
    if (!gmtime_r(&t, &utc)) return std::to_string(static_cast<long long>(t));
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}
}  // namespace

void KV_AsyncMultiplayer::OnCurrentTimeRequestSuccessEvent(std::int64_t seconds, DateTime date,
                                                           const std::string& tag) {
    Log("OnCurrentTimeRequestSuccessEvent " + std::to_string(seconds) + " " + DateText(date) + " tag " + tag);
    // Kept because the field is overwritten below, and the end of this handler needs to know
    // whether this is the first time received.
    const double before = currentTimeInSeconds;
    currentDateTime = date;
    currentTimeInSeconds = static_cast<double>(seconds);
    // Rebases both timers on the moment of the answer. Time that passed before it is not added
    // again, and a non-zero prevDeltaTime is what lets Update advance the clock.
    prevDeltaTime = prevSyncTimeInSeconds = Now();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // An answer without seconds takes them from the date, so the clock does not stay at the value
    // that means "unknown".
    if (seconds == 0) currentTimeInSeconds = static_cast<double>(ConvertToUnixTimestamp(currentDateTime));
    Log("currentDateTime " + DateText(currentDateTime));
    Log("currentTimeInSeconds " + std::to_string(static_cast<std::int64_t>(currentTimeInSeconds)));
    // The request is closed before the specific events go out, so a listener that sends a new
    // request starts from an up-to-date count.
    OnSuccess(date, tag);
    OnCurrentTimeSuccessEvent.Raise(currentDateTime, tag);
    // The first time received ends start-up. Later ones are corrections of a running clock, so the
    // player's leagues recompute their remaining time from the new value.
    if (before == 0) {
        OnAsyncSuccessEvent.Raise(currentTimeInSeconds, tag);
    } else if (PlayerPresent() && player->leagues && player->leagues->leagueList) {
        for (const auto& l : *player->leagues->leagueList) l->RefreshTimeRemaining();
    }
}

void KV_AsyncMultiplayer::OnCurrentTimeRequestFailedEvent(const Ex& e, const std::string& tag) {
    Log("OnCurrentTimeRequestFailedEvent " + e.ToString() + " tag " + tag);
    // Read before the events are raised, since a listener may change the state. A failed later
    // sync leaves the running clock as it is and does not report start-up as failed.
    const bool unknown = currentTimeInSeconds == 0;
    OnFaliure(e, e.err_code, e.err_str, tag);
    OnCurrentTimeFailureEvent.Raise(e.err_code, e.err_str, tag);
    if (unknown) OnAsyncFailedEvent.Raise(e.err_code, e.err_str, tag);
}

// ---- network and gate -----------------------------------------------------------------------------

bool KV_AsyncMultiplayer::IsNetworkAvailable() {
    engine::Debug::Log("################### IsNetworkAvailable : " +
                       std::to_string(static_cast<int>(engine::Application::platform())));
    const bool available =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // While the watch is on, a change is stored and reported by whichever caller sees it first,
    // the gate included. Update then finds the status already equal and does not report it again.
    if (interval > 0 && available != bNetworkStatus) {
        bNetworkStatus = available;
        OnNetworkEvent(available, std::string());
    }
    return available;
}

void KV_AsyncMultiplayer::StartAutoNetworkCheck(double intervalSec) {
    // An interval below one second is refused and leaves a running watch as it was.
    if (intervalSec < 1) return;
    interval = intervalSec;
    bNetworkStatus = IsNetworkAvailable();
    // Raised even when nothing changed, so listeners learn the state the watch starts from.
    OnNetworkEvent(bNetworkStatus, std::string());
    prevTime = Now();
}

void KV_AsyncMultiplayer::StopAutoNetworkCheck() {
    // Cleared first, so the check below refreshes the stored status without raising an event.
    interval = 0;
    prevTime = 0;
    bNetworkStatus = IsNetworkAvailable();
}

void KV_AsyncMultiplayer::OnNetworkEvent(bool available, const std::string& tag) {
    if (available)
        OnNetworkSuccessEvent.Raise(tag);
    else
        OnNetworkFailureEvent.Raise(-10, std::string("No network connection available."), tag);
}

// The gate before a backend request. On false the caller must send nothing: the offline failure
// has been raised with the request's tag and nothing was counted. On true the tag is open until
// OnSuccess or OnFaliure is called with the same tag, so a request that ends without either would
// hold the count up.
bool KV_AsyncMultiplayer::InitialCheck(const std::string& tag, bool bIgnoreRequestCount) {
    if (!IsNetworkAvailable()) {
        OnNetworkEvent(false, tag);
        return false;
    }
    if (!bIgnoreRequestCount) {
        openRequestTags.insert(tag);
        SetRequestCount(requestCount + 1);
    }
    // Counts requests let through, including those left out of the open-request count.
    ++apiCount;
    Log("apiCount := " + std::to_string(apiCount));
    return true;
}

// Keeps the count at zero or above and drives the busy indicator: landing on 1 raises start,
// falling below 1 raises stop, and 2 or more raises nothing. With the indicator events disabled
// the count is still kept.
void KV_AsyncMultiplayer::SetRequestCount(std::int32_t value) {
    requestCount = value;
    if (value < 1) {
        requestCount = 0;
        if (!bDisableIndicatorEvent) OnStopIndicatorEvent.Raise();
    } else if (value == 1) {
        if (!bDisableIndicatorEvent) OnStartIndicatorEvent.Raise();
    }
}

namespace {
/// Closes one counted request of that tag; false when none is open.
bool CloseOpen(const std::string& tag) {
    auto& open = KV_AsyncMultiplayer::openRequestTags;
    auto it = open.find(tag);
    // An answer to a request that was not counted, such as a sync, finds no tag here and so leaves
    // the count of the others alone.
    if (it == open.end()) return false;
    // Erasing by iterator takes away one entry, not everything stored under the tag.
    open.erase(it);
    return true;
}
}  // namespace

void KV_AsyncMultiplayer::OnSuccess(const std::any& response, const std::string& tag,
                                    bool bIgnoreRequestCount) {
    // The tag is looked up first and the count falls only if it was open, so a second answer for a
    // closed tag does not lower it again.
    if (!bIgnoreRequestCount && CloseOpen(tag)) SetRequestCount(requestCount - 1);
    Log("OnSuccess  tag " + tag);
    OnSuccessEvent.Raise(response, tag);
}

void KV_AsyncMultiplayer::OnFaliure(const Ex& exception, int errorCode, const std::string& errorMsg,
                                    const std::string& tag, bool bIgnoreRequestCount) {
    if (!bIgnoreRequestCount && CloseOpen(tag)) SetRequestCount(requestCount - 1);
    // A connection error that arrives with code 0 is logged as 1, so the log does not show it as a
    // zero code. Listeners get the exception itself, with its own code.
    const int code = errorCode == 0 && errorMsg.find("Connection Error") != std::string::npos ? 1 : errorCode;
    Log("OnFaliure " + std::to_string(code) + " " + errorMsg + " tag " + tag, 2);
    OnFailureEvent.Raise(exception, tag);
}

// Gives an empty name both for no user and for a user without the attribute; HasUserName tells a
// missing name from an empty one.
std::string KV_AsyncMultiplayer::UserNameOf(const std::shared_ptr<Kestrune::KSUser>& u) {
    const auto* v = u ? u->_attribs.Find("username") : nullptr;
    return v ? *v : std::string();
}

bool KV_AsyncMultiplayer::HasUserName(const std::shared_ptr<Kestrune::KSUser>& u) {
    return u && u->_attribs.Find("username");
}

// The request is closed and the general success raised whatever the player's state. The specific
// event needs a named player, so an answer that arrives after the player was dropped ends quietly.
void KV_AsyncMultiplayer::Succeed(const std::string& tag, TagEvent& event) {
    OnSuccess({}, tag);
    if (PlayerPresent()) event.Raise(tag);
}

// The common end of a failed request: log, close the tag, then raise the specific event. Unlike
// Succeed it does not ask for a player, so failures before login are reported too.
void KV_AsyncMultiplayer::Fail(const char* handler, const Ex& e, const std::string& tag, FailEvent& event,
                               bool bIgnoreRequestCount) {
    Log(std::string(handler) + " " + e.Message() + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag, bIgnoreRequestCount);
    event.Raise(e.err_code, e.err_str, tag);
}

// Moves an open request to another tag, for an answer that will come back under that tag. The
// count stays the same because one entry replaces another; if the old tag is not open, nothing is
// added.
void KV_AsyncMultiplayer::RetagOpen(const std::string& from, const std::string& to) {
    if (from == to) return;
    auto it = openRequestTags.find(from);
    if (it == openRequestTags.end()) return;
    openRequestTags.erase(it);
    openRequestTags.insert(to);
}

// Ends a request that passed the gate but sent nothing. No backend answer will close it, so the
// failure is made here with code -1, and the tag and the count are released as for a real one.
void KV_AsyncMultiplayer::CloseUnsent(const std::string& what, const std::string& tag, FailEvent& event) {
    const Ex e(-1, "E_NOTHING_SENT", what);
    Log(what + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag);
    event.Raise(e.err_code, e.err_str, tag);
}

std::string KV_AsyncMultiplayer::GetName(const std::string& uName, const std::string& fName,
                                         const std::string& lName, const std::string& eMail) {
    std::string chosen;
    switch (KV_ServerLayer::DisplayNameSetting()) {
        case KV_ServerLayer::DisplayName::FirstName:
            chosen = fName;
            break;
        case KV_ServerLayer::DisplayName::FirstName_LastName:
            chosen = fName + " " + lName;
            break;
        case KV_ServerLayer::DisplayName::Email:
            chosen = eMail;
            break;
        default:
            chosen = uName;
            break;
    }
    // A choice of two bytes or fewer gives way to the user name. Empty first and last names join
    // to a single space, size 1, and so fall back; "Al" falls back too, while "Ann" is kept.
    return chosen.size() <= 2 ? uName : chosen;
}

std::optional<std::string> KV_AsyncMultiplayer::DeviceID() {
    return KVPlugins::DeviceInfoManager::GetDeviceUniqueIdentifier();
}

std::string KV_AsyncMultiplayer::Device() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "iOS";
        default:
            // Other platforms, such as the desktop, give an empty name.
            return {};
    }
}

std::string KV_AsyncMultiplayer::PlayerLoggedInOn() {
    auto* layer = Instance();
    // Can be called before the layer exists; the result is then empty.
    return layer ? layer->playerLoggedInOn : std::string();
}

bool KV_AsyncMultiplayer::LoggedInPlayer() const {
    return player && !player->userName.empty() && currentPlayerUser;
}

// Judges by the stored login and the backend user, without needing the player object.
// LoggedInPlayer needs the player object and the backend user, and PlayerPresent the named player
// alone.
bool KV_AsyncMultiplayer::SignedIn() const {
    return loginType != KV_Login_Type::None && !userName.empty() && currentPlayerUser;
}

bool KV_AsyncMultiplayer::PlayerPresent() const {
    return player && !player->userName.empty();
}

// ---- global errors --------------------------------------------------------------------------------

void KV_AsyncMultiplayer::OnNetworkError(const Ex& e, const std::string& tag) {
    // Backend-wide errors carry the tag of the request they ended, so they close it like an
    // ordinary failure.
    Fail("OnNetworkError", e, tag, OnNetworkFailureEvent);
}

void KV_AsyncMultiplayer::OnServerError(const Ex& e, const std::string& tag) {
    Fail("OnServerError", e, tag, OnServerErrorEvent);
}

void KV_AsyncMultiplayer::OnProfileLockedError(const Ex& e, const std::string& tag) {
    Log("OnProfileLockedError " + e.Message() + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag);
    // Listeners get the backend's message and not a code, so this handler and the maintenance one
    // raise their events themselves instead of going through Fail.
    OnUserLockedEvent.Raise(e.err_msg, tag);
}

void KV_AsyncMultiplayer::OnServerMaintenanceError(const Ex& e, const std::string& tag) {
    Log("OnServerMaintenanceError " + e.Message() + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag);
    OnServerUnderMaintenanceEvent.Raise(e.err_msg, tag);
}

// ---- wiring ---------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::RegisterEventHandlers() {
    WireEventHandlers(true);
}

void KV_AsyncMultiplayer::UnRegisterEventHandlers() {
    WireEventHandlers(false);
}

namespace {
// The event and method types are left open because the events carry different arguments; a handler
// that does not fit its event fails to compile.
template <class E, class M>
void Wire(bool on, KV_AsyncMultiplayer* self, E& event, M method) {
    if (on)
        event.Subscribe(self, method);
    else
        event.Unsubscribe(self, method);
}
}  // namespace

// One list serves both directions, so what OnEnable subscribes is exactly what OnDisable removes.
// A new backend event needs one line here. Success and failure should be wired together: both ends
// close the request's tag, and an unwired one would leave it open.
void KV_AsyncMultiplayer::WireEventHandlers(bool on) {
    namespace Ev = Kestrune::Events;
    using Self = KV_AsyncMultiplayer;
    auto* s = this;
    Wire(on, s, Ev::KSManager::OnNetworkError, &Self::OnNetworkError);
    Wire(on, s, Ev::KSManager::OnServerError, &Self::OnServerError);
    Wire(on, s, Ev::KSManager::OnProfileLockedError, &Self::OnProfileLockedError);
    Wire(on, s, Ev::KSManager::OnServerMaintenanceError, &Self::OnServerMaintenanceError);
    Wire(on, s, Ev::Timer::OnCurrentTimeRequestSuccess, &Self::OnCurrentTimeRequestSuccessEvent);
    Wire(on, s, Ev::Timer::OnCurrentTimeRequestFailed, &Self::OnCurrentTimeRequestFailedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileCreated, &Self::OnProfileCreatedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileCreationFailed, &Self::OnProfileCreationFailedEvent);
    Wire(on, s, Ev::UserProfile::OnLoginSucceeded, &Self::OnLoginSucceededEvent);
    Wire(on, s, Ev::UserProfile::OnLoginFailed, &Self::OnLoginFailedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileRetrieved, &Self::OnProfileRetrievedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileRetrievalFailed, &Self::OnProfileRetrievalFailedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileUpdated, &Self::OnProfileUpdatedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileUpdateFailed, &Self::OnProfileUpdateFailedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileSearchCompleted, &Self::OnProfileSearchCompletedEvent);
    Wire(on, s, Ev::UserProfile::OnProfileSearchFailed, &Self::OnProfileSearchFailedEvent);
    Wire(on, s, Ev::UserProfile::OnHistoryRetrieved, &Self::OnHistoryRetrievedEvent);
    Wire(on, s, Ev::UserProfile::OnHistoryRequestFailed, &Self::OnHistoryRequestFailedEvent);
    Wire(on, s, Ev::Scores::OnProfileScoresUpdated, &Self::OnProfileScoresUpdatedEvent);
    Wire(on, s, Ev::Scores::OnProfileScoreUpdateFailed, &Self::OnProfileScoreUpdateFailedEvent);
    Wire(on, s, Ev::Scores::OnProfileScoresRetrieved, &Self::OnProfileScoresRetrievedEvent);
    Wire(on, s, Ev::Scores::OnProfileScoresRetrievalFailed, &Self::OnProfileScoresRetrievalFailedEvent);
    Wire(on, s, Ev::Wallet::OnWalletUpdated, &Self::OnWalletUpdatedEvent);
    Wire(on, s, Ev::Wallet::OnWalletUpdateFailed, &Self::OnWalletUpdateFailedEvent);
    Wire(on, s, Ev::Wallet::OnWalletCreditSuccess, &Self::OnWalletCreditSuccessEvent);
    Wire(on, s, Ev::Wallet::OnWalletCreditFailed, &Self::OnWalletCreditFailedEvent);
    Wire(on, s, Ev::Wallet::OnWalletDebitSuccess, &Self::OnWalletDebitSuccessEvent);
    Wire(on, s, Ev::Wallet::OnWalletDebitFailed, &Self::OnWalletDebitFailedEvent);
    Wire(on, s, Ev::Notifications::OnDeviceRegistrationSucceeded, &Self::OnDeviceRegistrationSucceededEvent);
    Wire(on, s, Ev::Notifications::OnDeviceRegistrationFailed, &Self::OnDeviceRegistrationFailedEvent);
    Wire(on, s, Ev::Notifications::OnDeviceUnregistrationSucceeded,
         &Self::OnDeviceUnregistrationSucceededEvent);
    Wire(on, s, Ev::Notifications::OnDeviceUnregistrationFailed, &Self::OnDeviceUnregistrationFailedEvent);
    Wire(on, s, Ev::Notifications::OnNotificationMsgsReceived, &Self::OnNotificationMsgsReceivedEvent);
    Wire(on, s, Ev::Notifications::OnNotificationReqFailed, &Self::OnNotificationReqFailedEvent);
    Wire(on, s, Ev::Notifications::OnPostNotificationSuccess, &Self::OnPostNotificationSuccess);
    Wire(on, s, Ev::Notifications::OnPostNotificationFailed, &Self::OnPostNotificationFailed);
    Wire(on, s, Ev::Leaderboards::OnGlobalLBRetrieved, &Self::OnGlobalLBRetrievedEvent);
    Wire(on, s, Ev::Leaderboards::OnGlobalLBFailed, &Self::OnGlobalLBFailedEvent);
    Wire(on, s, Ev::Leaderboards::OnUserLBRetrieved, &Self::OnUserLBRetrievedEvent);
    Wire(on, s, Ev::Leaderboards::OnUserLBFailed, &Self::OnUserLBFailedEvent);
    Wire(on, s, Ev::Leaderboards::OnUserLBEntryRetrieved, &Self::OnUserLBEntryRetrievedEvent);
    Wire(on, s, Ev::Leaderboards::OnUserLBEntryFailed, &Self::OnUserLBEntryFailedEvent);
    Wire(on, s, Ev::Leaderboards::OnUserLBNearbyEntriesRetrieved, &Self::OnUserLBNearbyEntriesRetrieved);
    Wire(on, s, Ev::Leaderboards::OnUserLBNearbyEntriesFailed, &Self::OnUserLBNearbyEntriesFailed);
    Wire(on, s, Ev::Social::OnTokenUpdateSuccess, &Self::OnTokenUpdateSuccessEvent);
    Wire(on, s, Ev::Social::OnTokenUpdateFailed, &Self::OnTokenUpdateFailedEvent);
    Wire(on, s, Ev::Social::OnFriendListRetrieved, &Self::OnFriendListRetrievedEvent);
    Wire(on, s, Ev::Social::OnFriendListRetrievalFailed, &Self::OnFriendListRetrievalFailedEvent);
    Wire(on, s, Ev::Social::OnFriendRequestsSent, &Self::OnFriendRequestSentEvent);
    Wire(on, s, Ev::Social::OnFriendRequestSendFailed, &Self::OnFriendRequestSendFailedEvent);
    Wire(on, s, Ev::Social::OnFriendRequestsRetrieved, &Self::OnFriendRequestsRetrievedEvent);
    Wire(on, s, Ev::Social::OnFriendRequestRetrievalFailed, &Self::OnFriendRequestRetrievalFailedEvent);
    Wire(on, s, Ev::Social::OnFriendRequestReplied, &Self::OnFriendRequestRepliedEvent);
    Wire(on, s, Ev::Social::OnFriendRequestReplyFailed, &Self::OnFriendRequestReplyFailedEvent);
    Wire(on, s, Ev::Gifts::OnNewGiftRequestSuccess, &Self::OnGiftRequestSentEvent);
    Wire(on, s, Ev::Gifts::OnNewGiftRequestFailed, &Self::OnGiftRequestSendFailedEvent);
    Wire(on, s, Ev::Gifts::OnListGiftsSuccess, &Self::OnGiftRequestsRetrievedEvent);
    Wire(on, s, Ev::Gifts::OnListGiftsFailed, &Self::OnGiftRequestRetrievalFailedEvent);
    Wire(on, s, Ev::Gifts::OnGiftReplySuccess, &Self::OnGiftRequestRepliedEvent);
    Wire(on, s, Ev::Gifts::OnGiftReplyFailed, &Self::OnGiftRequestReplyFailedEvent);
    Wire(on, s, Ev::Sessions::OnNewCompletedSessionSent, &Self::OnNewCompletedSessionSentEvent);
    Wire(on, s, Ev::Sessions::OnNewCompletedSessionFailed, &Self::OnNewCompletedSessionFailedEvent);
    Wire(on, s, Ev::Lobby::OnRandomOppnsFound, &Self::OnRandomOppnsFoundEvent);
    Wire(on, s, Ev::Lobby::OnRandomOppnSearchFailed, &Self::OnRandomOppnSearchFailedEvent);
    Wire(on, s, Ev::Leagues::OnRunningLeaguesRetrieved, &Self::OnRunningLeaguesRetrievedEvent);
    Wire(on, s, Ev::Leagues::OnRunningLeaguesRequestFailed, &Self::OnRunningLeaguesRequestFailedEvent);
    Wire(on, s, Ev::Leagues::OnFutureLeaguesRetrieved, &Self::OnFutureLeaguesRetrievedEvent);
    Wire(on, s, Ev::Leagues::OnFutureLeaguesRequestFailed, &Self::OnFutureLeaguesRequestFailed);
    Wire(on, s, Ev::Leagues::OnLeagueDetailsRetrieved, &Self::OnLeagueInfoRetrievedEvent);
    Wire(on, s, Ev::Leagues::OnLeagueDetailsRetrievalFailed, &Self::OnLeagueInfoRequestFailedEvent);
    Wire(on, s, Ev::Storage::OnStateRetrieved, &Self::OnStateRetrievedEvent);
    Wire(on, s, Ev::Storage::OnStateRetrievalFailed, &Self::OnStateRetrievalFailedEvent);
    Wire(on, s, Ev::Storage::OnStateUpdated, &Self::OnStateUpdatedEvent);
    Wire(on, s, Ev::Storage::OnStateUpdateFailed, &Self::OnStateUpdateFailedEvent);
    Wire(on, s, Ev::Chat::OnChatJoinSuccess, &Self::OnChatJoinSuccessEvent);
    Wire(on, s, Ev::Chat::OnChatJoinFailed, &Self::OnChatJoinFailedEvent);
}

// ---- tests ----------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::ResetForTests() {
    // Forgets the layer without destroying it; the component belongs to its game object.
    instance = nullptr;
    bDisableIndicatorEvent = false;
    userName.clear();
    name.clear();
    loginType = KV_Login_Type::None;
    latitude = longitude = 0;
    FB_Expiry.clear();
    GP_Expiry.clear();
    apiCount = 0;
    // Goes together with the clearing of openRequestTags below: a count without its tags could not
    // be brought down by later answers.
    requestCount = 0;
    profileData.reset();
    bIsNewUser = bIsLoggedIn = false;
    bCheckOnceForRunningLeagues = false;
    currentDateTime = {};
    // Back to "unknown", so the next time received counts as the first and raises the start-up
    // event again.
    currentTimeInSeconds = 0;
    prevSyncTimeInSeconds = 0;
    savedData.reset();
    bPollInProgress = bPollNotificationsActive = false;
    openRequestTags.clear();
    KV_WWWRequest::Clear();
    KV_WWWRequest::callingComponent = nullptr;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { KV_AsyncMultiplayer::ResetForTests(); });
}  // namespace

}  // namespace KV_Async
