/*
 * Declares the component through which the game talks to the backend by sending a request and then
 * hearing about it through events. A public method starts an operation and returns no result; the
 * backend answers one of the On... handlers, which is given the tag of the request, updates the
 * kept state and raises a public success or failure event. InitialCheck stands at the front of a
 * request, OnSuccess and OnFaliure at its end, and the tag ties the two together. Sign-in, clock,
 * counters and events are static and outlive the instance, while the player, opponent, session and
 * league belong to the instance.
 */
#pragma once
#include <any>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/foundations/OrderedMap.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// These two live in the global namespace, unlike the other KV_ types below. Declaring them again
// inside KV_Async would create two different, unrelated types, and the signatures using them would
// no longer match.
class KV_Session;
class KV_Sessions;

namespace Kestrune {
// Declarations are enough here because the header names these types only behind pointers,
// references and template arguments. A source file that reads their members or raises events with
// them has to include the full definitions.
class KSException;
class KSGiftRequest;
class KSGiftItem;
class KSNotificationMessage;
class KSProfileScores;
class KSSession;
class KSUser;
class KSWallet;
struct ChatConnectionInfo;
struct KSAppState;
struct KSFriend;
struct KSFriendRequest;
struct KSHistoryRecord;
struct KSLeaderboard;
struct KSLeague;
struct LBEntry;
// An opaque declaration, which lets the enum be passed by value without its enumerators. Its
// underlying type is int by default, so the definition must not choose another one.
enum class SessionResult;
}  // namespace Kestrune

namespace KV_Async {

class KV_ChatHandler;
class KV_Friends;
class KV_FriendRequest;
class KV_FriendRequests;
class KV_GameData;
class KV_GameScore;
class KV_GameScores;
class KV_Gift;
class KV_GiftData;
class KV_GiftRequest;
class KV_GiftRequests;
class KV_League;
class KV_LeagueRewardData;
class KV_Leagues;
class KV_Login;
class KV_Player;
class KV_ProfileScores;
class KV_User;
class KV_Wallet;
class KV_WWWRequest;

/// The game's one facade over the backend client: saved sign-in, the logged-in player, the server clock,
/// the request gate with its open-request count, and a success and failure event of its own for every
/// operation. A scene component with one instance kept across scenes; its backend handlers are wired
/// while it is enabled.
class KV_AsyncMultiplayer : public engine::Behaviour {
public:
    // Numbers run on from None, so UserName is 1, KV_ID is 7 and Max is 8. None counts as no
    // sign-in: IsLoginCreated is false for it even when a user name is set. Inserting a value in
    // the middle shifts the numbers after it.
    enum class KV_Login_Type : int {
        None = 0,
        UserName,
        Guest,
        Facebook,
        Twitter,
        Google,
        Email,
        KV_ID,
        Max
    };
    // Implicit numbering gives Android 1, TVOS 7 and Max 8. Max is a bound and not a device, so a
    // loop over the real devices runs from 1 while the value is below Max.
    enum class KV_Device_Type : int {
        None = 0,
        Android,
        Amazon,
        Samsung,
        iOS,
        Windows,
        RuntarEditor,
        TVOS,
        Max
    };
    // Guest is 5 and Max is 6. CreateLogin takes roles as strings and not as this enum, so a
    // caller has to turn a value into text first.
    enum class KV_Role_Type : int { None = 0, Normal, Bot, Admin, Test, Guest, Max };
    enum class KV_Result_Type : int { None = 0, Win = 1, Loss = 2, Tie = 3, Max = 4 };
    enum class KV_OrderBy_Type : int { None = 0, Ascending, Descending, Max };
    // None is -1 here, which leaves 0 for PvP; Event_3 is then 3 and Max is 4. A value-initialised
    // variable therefore means PvP and not "none", unlike the enums above that start at 0.
    enum class KV_Game_Type : int { None = -1, PvP = 0, Event_1, Event_2, Event_3, Max };
    // As with the game type, zero is a real choice (All) and None is -1, so a zeroed variable asks
    // for everyone.
    enum class KV_Friend_Status : int { None = -1, All = 0, Playing = 1, NonPlaying = 2, Max = 3 };
    // The values are written out, so adding a state needs a number of its own and a new Max.
    // RevengeTaken and RevengeTakenAgainst are separate states: the first can't stand in for the
    // second.
    enum class KV_Session_State : int {
        None = 0,
        CanTakeRevenge = 1,
        CannotTakeRevenge = 2,
        RevengeTaken = 3,
        RevengeTakenAgainst = 4,
        Max = 5
    };
    enum class KV_Score_Save_Type : int { None = 0, Replace, Add, Max };
    enum class KV_Score_Order_Type : int { None = 0, Ascending, Descending, Max };
    // UpComing is 3, after Completed, so the numbers don't follow the life of a league. Compare
    // for equality and not with less-than.
    enum class KV_LeagueStatus : int { None = 0, Started = 1, Completed = 2, UpComing = 3, Max = 4 };

    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    using SavedMap = OrderedMap<std::string, std::string>;
    using FailEvent = engine::Event<int, const std::string&, const std::string&>;
    using TagEvent = engine::Event<const std::string&>;
    using Ex = Kestrune::KSException;

    static std::string LoginTypeName(KV_Login_Type type);

    // ---- static state -------------------------------------------------------------------------------
    static inline const std::string log_prefix = "KV_Async:: ";
    // First part of the composite tags that RewardsTag builds. It lets a handler tell a reply
    // meant for the reward check from an ordinary reply to the same kind of request.
    static inline const std::string rewardsTag = "processRewards";
    // The setter for this flag only stores it. Changing it while an indicator is showing raises
    // neither the start nor the stop event by itself.
    static inline bool bDisableIndicatorEvent = false;
    // This and loginType together make up the saved sign-in; IsLoginCreated needs both. Set or
    // clear them as a pair, since a name with type None reads as no sign-in.
    static inline std::string userName;
    static inline std::string name;
    static inline KV_Login_Type loginType = KV_Login_Type::None;
    static inline float latitude = 0, longitude = 0;
    // Expiries are kept as text and not as DateTime. Text written here has to come from
    // ExpiryText, or a comparison with a freshly formatted expiry won't match.
    static inline std::string FB_Expiry, GP_Expiry;
    // Separate from requestCount: this one is 64 bits wide, has a getter but no setter, and plays
    // no part in IsBusy.
    static inline std::int64_t apiCount = 0;
    // Number of open requests, to be kept in step with openRequestTags. Tags default to empty
    // text, so several open requests can share one: three requests tagged "", "" and "a" make a
    // count of 3 and three entries, which is why the tags sit in a multiset and not a set.
    static inline std::int32_t requestCount = 0;
    // Empty until a map is assigned, so test the pointer before reading through it.
    static inline std::shared_ptr<OrderedMap<std::string, std::string>> profileData;
    // Static, although read through the non-static IsNewProfile and IsUserLoggedIn. The values
    // outlive the instance, so a recreated component sees the old ones until they are set again. A
    // new static added to this class needs a line in ResetForTests for the same reason.
    static inline bool bIsNewUser = false, bIsLoggedIn = false;
    static inline bool bCheckOnceForRunningLeagues = false;
    // The server clock as a time point; currentTimeInSeconds holds it as a number, so a change to
    // one calls for the same change to the other. Both start at zero, which is 1 January 1970, and
    // that is what readers get until a time is stored.
    static inline DateTime currentDateTime{};
    // A double, so that parts of a second can be added up without being lost. The getters cut the
    // fraction off only in what they return.
    static inline double currentTimeInSeconds = 0;
    static inline double prevSyncTimeInSeconds = 0;
    // Empty until a map is assigned. It is shared by pointer, so whoever copies the pointer sees
    // later changes to the same map, and a replacement leaves them with the old one.
    static inline std::shared_ptr<SavedMap> savedData;
    // Polling state is static while bNotificationPollCalledOnce belongs to the instance, so
    // replacing the component resets the latter but not these two.
    static inline bool bPollInProgress = false, bPollNotificationsActive = false;
    /// The tags of the requests the gate counted and no end has closed yet: an end closes one of them,
    /// so a reply to an uncounted request, or a second end of the same request, leaves the count alone.
    static inline std::multiset<std::string> openRequestTags;

    // ---- events of the core -------------------------------------------------------------------------
    static inline TagEvent OnNetworkSuccessEvent;
    // FailEvent takes an int and two strings, the same types in the same order as the errorCode,
    // errorMsg and tag that OnFaliure receives. The two strings have one type, so swapping message
    // and tag in a call would compile.
    static inline FailEvent OnNetworkFailureEvent;
    static inline FailEvent OnServerErrorEvent;
    static inline engine::Event<const std::string&, const std::string&> OnUserLockedEvent;
    static inline engine::Event<const std::string&, const std::string&> OnServerUnderMaintenanceEvent;
    // Neither indicator event carries a tag, so a listener can't tell which request caused it. It
    // should treat them as a single on and off switch for the whole layer.
    static inline engine::Event<> OnStartIndicatorEvent;
    static inline engine::Event<> OnStopIndicatorEvent;
    // The payload is a std::any, so a listener must ask for exactly the stored type. A value cast
    // to another type throws std::bad_any_cast, while the pointer form of std::any_cast gives null
    // and suits a listener that hears every kind of reply.
    static inline engine::Event<const std::any&, const std::string&> OnSuccessEvent;
    // Passes the exception itself, by reference, where the per-operation failure events pass a
    // code and two strings. A listener that needs it after the call has to copy what it wants.
    static inline engine::Event<const Ex&, const std::string&> OnFailureEvent;
    static inline engine::Event<double, const std::string&> OnAsyncSuccessEvent;
    static inline FailEvent OnAsyncFailedEvent;
    static inline engine::Event<DateTime, const std::string&> OnCurrentTimeSuccessEvent;
    static inline FailEvent OnCurrentTimeFailureEvent;
    // The expiry travels as a 64-bit integer here, not as DateTime. ConvertFromUnixTimestamp and
    // ExpiryText are the steps from a number to the saved text form.
    static inline engine::Event<std::int64_t, const std::string&> OnGetGPAccessTokenExpirySuccessEvent;
    static inline FailEvent OnGetGPAccessTokenExpiryFailureEvent;
    // sign-in and profile
    static inline engine::Event<const std::shared_ptr<KV_Player>&, const std::string&>
        OnCreateLoginSuccessEvent;
    static inline FailEvent OnCreateLoginFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Player>&, const std::string&> OnLoginSuccessEvent;
    static inline FailEvent OnLoginFailureEvent;
    // A search yields KV_Login entries and not KV_User, so its results are candidates for signing
    // in. For the profile of one user, listen to OnGetProfileSuccessEvent.
    static inline engine::Event<const std::vector<std::shared_ptr<KV_Login>>&, const std::string&>
        OnSearchProfilesSuccessEvent;
    static inline FailEvent OnSearchProfilesFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_User>&, const std::string&> OnGetProfileSuccessEvent;
    static inline FailEvent OnGetProfileFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Player>&, const std::string&>
        OnUpdateProfileSuccessEvent;
    static inline FailEvent OnUpdateProfileFailureEvent;
    static inline engine::Event<const std::string&, const std::string&> OnUpdateUserNameSuccessEvent;
    static inline FailEvent OnUpdateUserNameFailureEvent;
    static inline TagEvent OnUpdateDeviceIDSuccessEvent;
    static inline FailEvent OnUpdateDeviceIDFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_GameData>&, const std::string&>
        OnUpdateGameDataSuccessEvent;
    static inline FailEvent OnUpdateGameDataFailureEvent;
    // Linking a Facebook and a Google account share this event. The login type in the first
    // argument tells them apart, so a listener should check it before updating its own state.
    static inline engine::Event<KV_Login_Type, const std::string&> OnLinkAccountSuccessEvent;
    static inline FailEvent OnLinkAccountFailureEvent;
    static inline TagEvent OnDeLinkSocialAccountSuccessEvent;
    static inline FailEvent OnDeLinkSocialAccountFailureEvent;
    static inline engine::Event<const std::shared_ptr<std::map<std::string, std::string>>&,
                                const std::string&>
        OnUpdateExistingLeaguesSuccessEvent;
    static inline FailEvent OnUpdateExistingLeaguesFailureEvent;
    // scores, wallet, saved data
    static inline engine::Event<const std::shared_ptr<KV_ProfileScores>&, const std::string&>
        OnGetProfileScoresSuccessEvent;
    static inline FailEvent OnGetProfileScoresFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_ProfileScores>&, const std::string&>
        OnUpdateProfileScoresSuccessEvent;
    static inline FailEvent OnUpdateProfileScoresFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Wallet>&, const std::string&>
        OnGetWalletSuccessEvent;
    static inline FailEvent OnGetWalletFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Wallet>&, const std::string&>
        OnCreditWalletSuccessEvent;
    static inline FailEvent OnCreditWalletFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Wallet>&, const std::string&>
        OnDebitWalletSuccessEvent;
    static inline FailEvent OnDebitWalletFailureEvent;
    // The map is handed over by shared pointer and not copied. A listener that edits it changes it
    // for everyone else holding the same map.
    static inline engine::Event<const std::shared_ptr<KV_User>&, const std::shared_ptr<SavedMap>&,
                                const std::string&>
        OnGetUserSavedDataSuccessEvent;
    static inline FailEvent OnGetUserSavedDataFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_User>&, const std::shared_ptr<SavedMap>&,
                                const std::string&>
        OnUpdatePlayerSavedDataSuccessEvent;
    static inline FailEvent OnUpdatePlayerSavedDataFailureEvent;
    // notifications
    static inline engine::Event<const std::shared_ptr<KV_Sessions>&,
                                const std::vector<std::shared_ptr<KV_Session>>&, const std::string&>
        OnGetSessionsSuccessEvent;
    static inline FailEvent OnGetSessionsFailureEvent;
    using LeaguesEvent = engine::Event<const std::shared_ptr<KV_Leagues>&,
                                       const std::vector<std::shared_ptr<KV_League>>&, const std::string&>;
    // One event type serves the three league states, so the state is known only from which event
    // fired. The arguments are the whole collection and then the list the event is about.
    static inline LeaguesEvent OnLeaguesStartedEvent;
    static inline LeaguesEvent OnLeaguesCompletedEvent;
    static inline LeaguesEvent OnLeaguesUpcomingEvent;
    // The second argument is a plain pointer and may be null, unlike the reference in
    // OnGetSessionsSuccessEvent. Listeners must test it, and must not keep it, because it gives
    // them no ownership of the vector.
    static inline engine::Event<const std::shared_ptr<KV_FriendRequests>&,
                                const std::vector<std::shared_ptr<KV_FriendRequest>>*, const std::string&>
        OnGetPendingFriendRequestsSuccessEvent;
    static inline FailEvent OnGetPendingFriendRequestsFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_GiftRequests>&,
                                const std::vector<std::shared_ptr<KV_GiftRequest>>*, const std::string&>
        OnGetPendingGiftRequestsSuccessEvent;
    static inline FailEvent OnGetPendingGiftRequestsFailureEvent;
    static inline engine::Event<> OnNotificationPollCalledOnce;
    static inline TagEvent OnRegisterDeviceTokenSuccessEvent;
    static inline FailEvent OnRegisterDeviceTokenFailureEvent;
    static inline TagEvent OnUnRegisterDeviceTokenSuccessEvent;
    static inline FailEvent OnUnRegisterDeviceTokenFailureEvent;
    static inline TagEvent OnPostNotificationSuccessEvent;
    static inline FailEvent OnPostNotificationFailureEvent;
    // friends and tokens
    static inline engine::Event<const std::shared_ptr<KV_Friends>&, const std::string&>
        OnGetFriendListSuccessEvent;
    static inline FailEvent OnGetFriendListFailureEvent;
    static inline engine::Event<std::int64_t, const std::string&> OnSendFriendRequestsSuccessEvent;
    static inline FailEvent OnSendFriendRequestsFailureEvent;
    static inline TagEvent OnReplyFriendRequestSuccessEvent;
    static inline FailEvent OnReplyFriendRequestFailureEvent;
    static inline TagEvent OnSetFacebookTokenSuccessEvent;
    static inline FailEvent OnSetFacebookTokenFailureEvent;
    static inline TagEvent OnSetGooglePlusTokenSuccessEvent;
    static inline FailEvent OnSetGooglePlusTokenFailureEvent;
    // gifts
    static inline engine::Event<const std::shared_ptr<KV_GiftRequest>&, const std::string&>
        OnSendGiftRequestsSuccessEvent;
    static inline FailEvent OnSendGiftRequestsFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_GiftRequest>&, const std::string&>
        OnReplyGiftRequestSuccessEvent;
    static inline FailEvent OnReplyGiftRequestFailureEvent;
    // chat
    static inline TagEvent OnJoinChatServerSuccessEvent;
    static inline FailEvent OnJoinChatServerFailureEvent;
    // Both arguments are lists of strings, so there is no single tag to match against a request.
    // It reports people arriving and not the end of an own call, which is what
    // OnJoinChatServerSuccessEvent is for.
    static inline engine::Event<const std::vector<std::string>&, const std::vector<std::string>&>
        OnUserJoinedChatServerEvent;
    static inline engine::Event<const std::string&, const std::string&> OnChatMessageReceivedEvent;
    static inline engine::Event<const std::string&, const std::string&> OnChatMsgSuccessEvent;
    static inline FailEvent OnChatMsgFailureEvent;
    // matches, opponents, leaderboards and leagues
    static inline engine::Event<const std::vector<std::shared_ptr<KV_User>>&, const std::string&>
        OnGetUsersSuccessEvent;
    static inline FailEvent OnGetUsersFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Session>&, int, const std::string&>
        OnSendSessionSuccessEvent;
    static inline FailEvent OnSendSessionFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_Session>&, const std::shared_ptr<KV_User>&,
                                const std::string&>
        OnOpponentSelectedSuccessEvent;
    static inline FailEvent OnOpponentSelectedFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_GameScores>&, const std::string&>
        OnGetGameScoresSuccessEvent;
    static inline FailEvent OnGetGameScoresFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_GameScore>&, const std::string&>
        OnGetMyGameScoreSuccessEvent;
    static inline FailEvent OnGetMyGameScoreFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_GameScores>&, const std::string&>
        OnGetNearByGameScoresSuccessEvent;
    static inline FailEvent OnGetNearByGameScoresFailureEvent;
    static inline LeaguesEvent OnGetRunningLeaguesSuccessEvent;
    static inline FailEvent OnGetRunningLeaguesFailureEvent;
    static inline LeaguesEvent OnGetFutureLeaguesSuccessEvent;
    static inline FailEvent OnGetFutureLeaguesFailureEvent;
    static inline engine::Event<const std::shared_ptr<KV_League>&, const std::string&>
        OnGetLeagueInfoSuccessEvent;
    static inline FailEvent OnGetLeagueInfoFailureEvent;
    // The league comes as a raw pointer, which doesn't keep it alive; use it during the call or
    // look up the owning shared pointer. The two statuses have the same type, so the compiler
    // won't notice if a caller swaps them.
    static inline engine::Event<KV_League*, KV_LeagueStatus, KV_LeagueStatus, const std::string&>
        OnLeagueStatusChangedEvent;
    // The list is passed by reference. A listener that pays rewards later should copy the vector,
    // and the shared pointers in the copy then keep the entries alive.
    static inline engine::Event<const std::vector<std::shared_ptr<KV_LeagueRewardData>>&>
        OnCanProcessLeagueRewards;

    // ---- creation, access, properties ---------------------------------------------------------------
    static void Init();
    // Hands out a plain pointer that can be null, so test it and ask again on each use instead of
    // storing it. Code that only needs the sign-in, the clock or the request count can use the
    // static accessors without an instance.
    static KV_AsyncMultiplayer* Instance() { return instance.get(); }
    bool isPlayerValid() const;

    // An absent value and an empty string are different answers here, so check has_value before
    // reading it.
    static std::optional<std::string> DeviceID();
    static std::string Device();
    // Returns a reference to the static string itself. Copy it before starting anything that may
    // sign out or switch users, or the text changes under the caller.
    static const std::string& UserName() { return userName; }
    static KV_Login_Type LoginType() { return loginType; }
    static const std::string& DisplayName() { return name; }
    // Tells whether a sign-in is remembered, not whether the server accepted it. With the name
    // "amy" and type None it is false, with "amy" and Guest it is true, and in both cases
    // bIsLoggedIn may still be false.
    static bool IsLoginCreated() { return !userName.empty() && loginType != KV_Login_Type::None; }
    bool IsNewProfile() const { return bIsNewUser; }
    bool IsUserLoggedIn() const { return bIsLoggedIn; }
    // The reference follows the member, so it shows a new player as soon as one is set, and the
    // pointer may be empty. Copy the shared pointer to keep one particular player alive over a
    // longer task.
    const std::shared_ptr<KV_Player>& CurrentPlayer() const { return player; }
    const std::shared_ptr<Kestrune::KSUser>& CurrentPlayerUser() const { return currentPlayerUser; }
    const std::shared_ptr<Kestrune::KSUser>& CurrentOpponentUser() const { return currentOpponentUser; }
    const std::shared_ptr<KV_User>& CurrentOpponent() const { return opponent; }
    const std::shared_ptr<KV_Session>& CurrentSession() const { return currentSession; }
    const std::shared_ptr<KV_League>& CurrentLeague() const { return currentLeague; }
    // The instance keeps ownership through a unique_ptr, so callers must not delete the handler or
    // hold it past the life of the component. The result is null while no handler exists.
    KV_ChatHandler* ChatHandler() const { return chatHandler.get(); }
    const std::shared_ptr<KV_GameScores>& GameScores() const { return gameScores; }
    const std::shared_ptr<KV_GameScore>& MyGameScore() const { return gameScore; }
    // Reads matchMakingUsers, the candidates of the last opponent search. SelectOpponent looks a
    // name up there, so a name taken from this list resolves to the full candidate instead of a
    // bare user.
    const std::vector<std::shared_ptr<KV_User>>& UserList() const { return matchMakingUsers; }
    // Reads testUserLogin, a list of KV_Login entries like the one that
    // OnSearchProfilesSuccessEvent carries.
    const std::vector<std::shared_ptr<KV_Login>>& MultipleLoginProfiles() const { return testUserLogin; }
    static const std::shared_ptr<SavedMap>& SavedData() { return savedData; }
    static std::int32_t RequestCount() { return requestCount; }
    static void SetRequestCount(std::int32_t value);
    static std::int64_t APICount() { return apiCount; }
    // Looks only at the count, so requests sent with bIgnoreRequestCount don't make the layer
    // busy. Zero and negative counts both read as idle.
    static bool IsBusy() { return requestCount > 0; }
    static bool DisableIndicatorEvent() { return bDisableIndicatorEvent; }
    static void SetDisableIndicatorEvent(bool v) { bDisableIndicatorEvent = v; }
    // The cast cuts towards zero: a clock of 99.9 is reported as 99. Two readings taken 0.2
    // seconds apart can therefore differ by a full second.
    std::int64_t TimeInSeconds() const { return static_cast<std::int64_t>(currentTimeInSeconds); }
    /// The server clock in whole seconds, with or without an instance.
    static std::int64_t TimeInSecondsNow() { return static_cast<std::int64_t>(currentTimeInSeconds); }
    DateTime CurrentDateTime() const { return currentDateTime; }
    /// When the player was last mapped, as decimal server seconds (empty on no instance).
    static std::string PlayerLoggedInOn();

    // ---- clock, network, gate ----------------------------------------------------------------------
    void GetCurrentTime(const std::string& tag = "");
    static DateTime ConvertFromUnixTimestamp(double seconds);
    // Returns whole seconds while DateTime counts milliseconds. A time 1500 ms after the epoch
    // can't survive a trip through this function and back, so don't use the pair to compare times
    // exactly.
    static std::int64_t ConvertToUnixTimestamp(DateTime date);
    // Not const, so a call may change the instance; bNetworkStatus holds the last known state.
    bool IsNetworkAvailable();
    void StartAutoNetworkCheck(double intervalSec = 10);
    void StopAutoNetworkCheck();
    static void OnNetworkEvent(bool available, const std::string& tag);
    // The gate to ask before sending. bIgnoreRequestCount must have the same value here and at the
    // end of the request. Suppose two requests share the tag "a" and only one is counted: ending
    // the uncounted one without the flag would remove the other's entry, and the count would fall
    // from 1 to 0 with a reply still due.
    bool InitialCheck(const std::string& tag, bool bIgnoreRequestCount = false);
    // Common end of a request that worked. It is static, so a request can be closed without an
    // instance, and the tag has to be the one it was opened with or the open entry isn't found.
    static void OnSuccess(const std::any& response, const std::string& tag, bool bIgnoreRequestCount = false);
    // Common end of a request that failed. The code and message come in separately from the
    // exception, so a caller can report other text than the exception holds. The same rule for the
    // tag and the flag holds as for OnSuccess.
    static void OnFaliure(const Ex& exception, int errorCode, const std::string& errorMsg,
                          const std::string& tag, bool bIgnoreRequestCount = false);
    // Four strings of one type, so a swapped pair compiles without a warning. Keep to the order
    // uName, fName, lName, eMail.
    static std::string GetName(const std::string& uName, const std::string& fName, const std::string& lName,
                               const std::string& eMail);
    /// The layer's log line: prefix + text, at the given level.
    static void Log(const std::string& text, int level = 0);

    // ---- saved sign-in ------------------------------------------------------------------------------
    static void Load();
    static void Save();
    static void Clear();
    // The type defaults to UserName, so a guest or social sign-in has to name its type. Passing
    // None would describe a sign-in that IsLoginCreated doesn't recognise.
    static void SaveLogin(const std::string& uName, const std::string& dName,
                          KV_Login_Type lType = KV_Login_Type::UserName);
    static std::string GetUniqueID();
    static bool IsAccessTokenExpired(KV_Login_Type linkType, DateTime expiry);
    /// The text form in which an expiry is saved and compared.
    static std::string ExpiryText(DateTime expiry);
    // Overlapping calls are answered under the last tag: after calls tagged "a" and "b", both
    // answers arrive as "b". A listener that waits for "a" would wait in vain, so give parallel
    // calls one common tag.
    void GetGPAccessTokenExpiry(const std::string& accessToken, const std::string& tag = "");
    void _parse_token_data(const std::string& text, const std::string& tag);

    // ---- sign-in and profile ------------------------------------------------------------------------
    void CreateLogin(const std::string& uName, KV_Login_Type type,
                     const std::shared_ptr<OrderedMap<std::string, std::string>>& profile,
                     const std::shared_ptr<KV_GameData>& gameData,
                     const std::optional<std::string>& customData, const std::optional<std::string>& extras,
                     const std::vector<std::string>& roles, const std::string& tag = "");
    void Login(const std::string& uName, KV_Login_Type type, const std::string& tag = "");
    // Takes no tag and has no success or failure event in this class. Callers look at
    // IsUserLoggedIn afterwards instead of waiting for a reply.
    void Logout();
    void SeachProfiles(const OrderedMap<std::string, std::string>& terms, const std::string& tag = "");
    void GetProfile(const std::string& uName, const std::string& tag = "");
    std::shared_ptr<Kestrune::KSUser> GetUser(KV_Login_Type type, const std::string& uName) const;
    static std::string GetMappedKey(const std::string& key);
    void InitializePlayer(const std::shared_ptr<Kestrune::KSUser>& user);
    void UpdateProfile(const std::shared_ptr<OrderedMap<std::string, std::string>>& map,
                       const std::string& tag = "");
    void UpdateUserName(const std::string& newName, const std::string& tag = "");
    void UpdateDeviceID(const std::string& deviceId, const std::string& uName, KV_Login_Type type,
                        const std::string& tag = "");
    void UpdateGameData(const std::string& tag = "");
    void LinkFBAccount(const std::string& id, const std::string& email, const std::string& picUrl,
                       const std::string& tag = "");
    void LinkGPAccount(const std::string& id, const std::string& email, const std::string& picUrl,
                       const std::string& tag = "");
    // Two neighbouring bools pick what is unlinked, and swapping them compiles. Name them in a
    // comment or use named variables at the call.
    void DeLinkSocialAccount(bool socialNetwork, bool gameServices, const std::string& tag = "");
    void SetAccessToken(KV_Login_Type type, const std::string& id, const std::string& token, DateTime expiry,
                        const std::string& tag = "");
    void UpdateExistingLeagues(const std::string& tag = "");

    // ---- scores, wallet, saved data -----------------------------------------------------------------
    void GetProfileScores(const std::string& uName, const std::string& tag = "");
    // A bare nullptr fits this overload and the one taking a user name, so such a call is
    // ambiguous and doesn't compile. Pass a typed shared_ptr or a string.
    void GetProfileScores(const std::shared_ptr<KV_User>& user, const std::string& tag = "");
    void UpdateProfileScores(const std::string& uName, const OrderedMap<std::string, std::string>& scores,
                             const std::string& tag = "");
    void GetWallet(const std::string& uName, const std::string& tag = "");
    // Amounts are floats, which hold whole numbers exactly only up to 16,777,216. An amount of
    // 16,777,217 becomes 16,777,216 before it is sent, so split larger credits into parts.
    void CreditWallet(const std::string& uName, const OrderedMap<std::string, float>& amounts,
                      const std::string& tag = "");
    void CreditWallet(const std::string& uName, const std::string& currency, float amount,
                      const std::string& tag = "");
    void DebitWallet(const std::string& uName, const OrderedMap<std::string, float>& amounts,
                     const std::string& tag = "");
    void DebitWallet(const std::string& uName, const std::string& currency, float amount,
                     const std::string& tag = "");
    // No value and an empty vector are different inputs: the first gives no key list, the second
    // gives a list with no keys in it. Keep that difference when passing the argument on.
    void GetUserSavedData(const std::optional<std::vector<std::string>>& keys, const std::string& tag = "");
    void GetUserSavedData(const std::string& uName, const std::optional<std::vector<std::string>>& keys,
                          const std::string& tag = "");
    // Takes the map by non-const reference, so the caller's entries may be changed by the call and
    // a temporary can't be passed. Hand in a copy if the original is still needed.
    void UpdatePlayerSavedData(SavedMap& entries, const std::string& tag = "");

    // ---- notifications ------------------------------------------------------------------------------
    void StartPollingNotifications(int pollInterval = 120, const std::string& tag = "");
    void StopPollingNotifications();
    void PollNotificationsOnce(const std::string& tag = "");
    void RegisterDeviceToken(const std::string& deviceToken, const std::string& tag = "");
    void UnRegisterDeviceToken(const std::string& tag = "");
    // The tag comes after three defaulted arguments, so a caller who wants one must also spell out
    // config, bPushOnly and customData.
    void PostNotification(const std::string& uName, const std::string& msg, int config = 1,
                          bool bPushOnly = true, const OrderedMap<std::string, std::string>& customData = {},
                          const std::string& tag = "");

    // ---- friends, gifts, chat -----------------------------------------------------------------------
    void GetFriendList(KV_Friend_Status status, int startIndex, int limit, const std::string& tag = "");
    // The list is a pointer, so null is possible as well as an empty list. Neither names anyone to
    // send to.
    void SendFriendRequests(const std::vector<std::shared_ptr<KV_User>>* users, const std::string& tag = "");
    void GetPendingFriendRequests(const std::string& tag = "");
    void ReplyFriendRequest(const std::shared_ptr<KV_FriendRequest>& request, bool accept,
                            const std::string& tag = "");
    void SendGiftRequests(const std::shared_ptr<KV_GiftData>& giftData, std::int64_t expirySeconds,
                          const std::string& tag = "");
    void ReplyGiftRequest(const std::shared_ptr<KV_GiftRequest>& request, bool accept,
                          const std::string& tag = "");
    void GetPendingGiftRequests(int startIndex, int limit, const std::string& tag = "");
    void JoinChatServer(const std::string& tag = "");
    // The three send methods take no tag, so callers can't mark a single message. Results come
    // back through OnChatMsgSentSuccess and OnChatMsgFailed, the former with the text of the
    // message.
    void SendBroadcastMessage(const std::string& text);
    void SendP2PMessage(const std::string& uName, const std::string& text);
    void SendGroupMessage(const std::string& sessionId, const std::string& text);
    static void OnChatMsgSentSuccess(const std::string& text, const std::string& tag);
    static void OnChatMsgFailed(const Ex& error, const std::string& tag);

    // ---- leagues ------------------------------------------------------------------------------------
    /// Asks the own league-list service for the running leagues (one pending tag for every request).
    void GetRunningLeagues_KV(const std::string& tag = "kv_running_league");
    /// Reads the own service's reply into the player's leagues, or its failure.
    void _parse_league_data(const std::string& text, const std::string& tag);
    // Goes through the backend and is answered by OnRunningLeaguesRetrievedEvent, while
    // GetRunningLeagues_KV asks a separate service whose text reply is read by _parse_league_data.
    // Changes to how leagues are taken in may be needed on both paths.
    void GetRunningLeagues(const std::string& tag = "");
    // Both numbers are unsigned, so a -1 passed as "no limit" turns into 4,294,967,295.
    // GetFriendList, by contrast, takes signed ints.
    void GetFutureLeagues(std::uint32_t start, std::uint32_t limit, const std::string& tag = "");
    /// The tag defaults to the league id.
    void GetLeagueInfo(const std::string& leagueId, const std::string& tag = "");
    /// The league becomes the current one and is recorded in the membership map.
    void SelectLeague(const std::shared_ptr<KV_League>& league);
    void SelectLeagues(const std::vector<std::shared_ptr<KV_League>>& leagues,
                       const std::shared_ptr<KV_League>& current);
    /// Take those leagues out of the membership map (stored ids compared without "|||").
    void SetLeaguesOver(const std::vector<std::string>& leagueIds);
    // An empty pair of braces fits both list overloads and doesn't compile, so pass a typed
    // vector. The same goes for a bare nullptr given to SetLeagueOver, which fits a league pointer
    // and a string.
    void SetLeaguesOver(const std::vector<std::shared_ptr<KV_League>>& leagues);
    void SetLeagueOver(const std::shared_ptr<KV_League>& league);
    void SetLeagueOver(const std::string& leagueId);

    // ---- league reward tracking ---------------------------------------------------------------------
    /// "processRewards;<league id>;<board id>": the tag of the check's requests.
    static std::string RewardsTag(const std::string& leagueId, const std::string& boardId);
    // Works on league ids, while AddCheckingLeague works on board ids. The two lists can't be
    // searched with the same key, which is also why a reward tag carries both.
    bool AddUnKnownLeagues(const std::string& leagueId);
    bool AddCheckingLeague(const std::string& boardId);
    bool AddRewardedLeagues(const std::shared_ptr<KV_League>& league,
                            const std::shared_ptr<KV_GameScore>& you);
    /// Queues the completed member leagues the player played in, asks for the own entries it lacks and,
    /// unless skipped, for the member leagues the player's list does not hold.
    void CheckForLeagueRewards(const std::vector<std::shared_ptr<KV_League>>* leagues = nullptr,
                               bool skipUnknownLeagues = false);
    void CheckUnknownLeagues();

    // ---- matches and opponents (what the features above call) ---------------------------------------
    /// Asks the lobby for random opponents of the player's level.
    void GetUsers(int limit, const OrderedMap<std::string, std::string>& customQueries,
                  const std::string& tag = "");
    /// The candidate of that name from the last search, or a bare user of that name.
    void SelectOpponent(const std::string& oppnName, const std::shared_ptr<KV_League>& league,
                        const std::string& tag = "");
    /// Builds the match record against a known opponent, for a revenge when one is given.
    void SelectOpponent(const std::shared_ptr<KV_User>& user, const std::shared_ptr<KV_Session>& revenge,
                        const std::shared_ptr<KV_League>& league, const std::string& tag = "");
    /// The local match record, reused for the same opponent unless for a revenge; none for no opponent,
    /// no player, or the player as opponent.
    std::shared_ptr<KV_Session> CreateSession(const std::shared_ptr<KV_User>& oppnUser,
                                              const std::shared_ptr<KV_Session>& revenge,
                                              const std::shared_ptr<KV_League>& league);
    /// Reports a finished attack (the current session when none is given) with its revenge states.
    void SendSession(const std::shared_ptr<KV_Session>& session = nullptr, const std::string& tag = "");
    /// Fetches the avenged session's opponent; its profile reply selects it for the revenge.
    void TakeRevenge(const std::shared_ptr<KV_Session>& revenge, const std::string& tag = "");
    void GetSessions(int limit, const std::string& tag = "");
    // Leaderboards; an empty board id is sent as the text "null".
    void GetGameScores(const std::string& boardId, int maximum, const std::string& tag = "");
    // Three ints in a row: the size of the top list first, then the entries above and below the
    // player. The reply brings the neighbourhood and the top as two separate boards, in that
    // order.
    void GetNearByGameScores(const std::string& boardId, int topCount, int countAbove, int countBelow,
                             const std::string& tag = "");
    // Despite the plural, the answer is the player's one entry on that board, kept in gameScore.
    // The reward check relies on the same kind of reply, told apart by its tag.
    void GetMyGameScores(const std::string& boardId, const std::string& tag = "");

    /// The picture download routine, run on the picture host.
    static engine::Routine WWWLoadData(std::shared_ptr<KV_WWWRequest> request);

    // ---- engine callbacks ---------------------------------------------------------------------------
    void OnEnable() override;
    // Unwires the backend handlers, so a reply that arrives while the component is disabled isn't
    // mapped and raises none of the public events. Disable it only when no answer is still needed.
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // Has the opposite sense of OnApplicationPause: leaving the game is false here and true there.
    // Invert the value before sending both through one path such as OnPause.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Forgets every static state of the layer (tests; a fresh program).
    static void ResetForTests();

    // ---- instance state -----------------------------------------------------------------------------
    double interval = 0;
    // Starts as connected, so the layer doesn't count as offline before a check has run.
    bool bNetworkStatus = true;
    double prevTime = 0;
    // Starts at -1, which no elapsed time can be, so "nothing measured yet" stays distinct from a
    // difference of 0.
    double prevDeltaTime = -1;
    double pauseTime = 0;
    bool bApplicationPaused = false;
    // The backend's own user objects, kept beside the mapped player and opponent below. Replace
    // each together with its mapped partner: LoggedInPlayer wants both for the player, and a stale
    // one would mix two accounts.
    std::shared_ptr<Kestrune::KSUser> currentPlayerUser, currentOpponentUser;
    std::shared_ptr<KV_Player> player;
    std::shared_ptr<KV_User> opponent;
    // SendSession without an argument reports this record. Send a finished match before choosing
    // another opponent, or the new match is the one reported.
    std::shared_ptr<KV_Session> currentSession;
    std::shared_ptr<KV_League> currentLeague;
    // Replaced by a new opponent search, after which a name from the earlier search is no longer
    // found here.
    std::vector<std::shared_ptr<KV_User>> matchMakingUsers;
    std::shared_ptr<KV_GameScores> gameScores;
    std::shared_ptr<KV_GameScore> gameScore;
    std::vector<std::shared_ptr<KV_League>> leaguesInfo;
    // The queue of the reward check: AddRewardedLeagues fills it and HandOverRewards passes it on.
    // Leagues leave the membership map at the hand-over, so an entry here still counts as a
    // membership.
    std::vector<std::shared_ptr<KV_LeagueRewardData>> rewardedLeagues;
    std::vector<std::string> checkingLeagues;  ///< boards whose own entry the reward check asked for
    std::vector<std::string> unKnownLeagues;   ///< member leagues whose details the reward check asked for
    // Carries a revenge from TakeRevenge to the profile reply, together with revengeSession. The
    // reply handler is given only a user and a tag, so without these two it couldn't tell a
    // revenge from a plain profile request.
    bool bTakeRevenge = false;
    std::shared_ptr<KV_Session> revengeSession;
    // Tag under which the own league service answers, whichever call the reply belongs to.
    // Requests tagged "x" and then "y" are both closed as "y", so the entry opened under "x" has
    // to be moved by RetagOpen or it would stay open.
    std::string kv_running_league_tag;
    int runningLeagueRequestsOpen =
        0;  ///< own-service requests not yet answered; all answer with the last tag
    std::vector<std::shared_ptr<KV_Login>> testUserLogin;
    std::vector<std::string> recommendedUserNames;
    std::string playerLoggedInOn;
    // Mark which kind of profile update is in progress. The backend reports updates through
    // OnProfileUpdatedEvent or OnProfileUpdateFailedEvent without naming the operation, and
    // SettleProfileFlags settles these marks. Set the right one before sending, and clear it at
    // the end, or a later reply is taken for the wrong operation.
    bool bUpdateGameData = false, bUpdateExistingLeagues = false, bUpdateDeviceID = false,
         bUpdateUserName = false;
    bool bLinkFB = false, bLinkGP = false, bDeLinkSocialAccount = false;
    // Remembers whose token is being set. The token handlers receive only a tag, or an error and a
    // tag, yet Facebook and Google have separate public events, so the choice between them has to
    // come from here.
    KV_Login_Type accessTokenType = KV_Login_Type::None;
    std::unique_ptr<KV_ChatHandler> chatHandler;
    // Only the latest tag is kept, not one for each request. gpTokenRequestsOpen counts how many
    // answers will still use it, so the tag has to stay until that count is back at 0.
    std::string gp_token_expiry_tag;
    int gpTokenRequestsOpen = 0;  ///< token requests whose answer has not come; all answer with the last tag
    std::any loaded;
    bool bNotificationPollCalledOnce = false;
    std::vector<int> sessionIndexes;
    // These hold league objects and not ids, despite the names, with one list for each of the
    // three league notification events. The friend and gift lists below also hold the objects.
    std::vector<std::shared_ptr<KV_League>> leagueStartedIds, leagueCompletedIds, leagueUpcomingIds;
    std::vector<std::shared_ptr<KV_FriendRequest>> friendRequestIds;
    std::vector<std::shared_ptr<KV_GiftRequest>> giftRequestIds;
    std::vector<std::shared_ptr<KV_Gift>> giftIds;

    KV_AsyncMultiplayer();
    // Defined in a source file on purpose of the type system: chatHandler is a unique_ptr to a
    // class only declared here, and destroying it needs the full definition. Defaulting the
    // destructor in this header would fail to compile where that definition isn't included.
    ~KV_AsyncMultiplayer() override;

    // ---- backend handlers (wired while enabled) -----------------------------------------------------
    void OnNetworkError(const Ex& e, const std::string& tag);
    void OnServerError(const Ex& e, const std::string& tag);
    void OnProfileLockedError(const Ex& e, const std::string& tag);
    void OnServerMaintenanceError(const Ex& e, const std::string& tag);
    // Receives the same moment in two forms, which match the two static clock fields. Store both
    // from one reply so that CurrentDateTime and TimeInSeconds agree.
    void OnCurrentTimeRequestSuccessEvent(std::int64_t seconds, DateTime date, const std::string& tag);
    void OnCurrentTimeRequestFailedEvent(const Ex& e, const std::string& tag);
    void OnProfileCreatedEvent(const std::shared_ptr<Kestrune::KSUser>& user, const std::string& tag);
    void OnProfileCreationFailedEvent(const Ex& e, const std::string& tag);
    void OnLoginSucceededEvent(const std::shared_ptr<Kestrune::KSUser>& user, const std::string& tag);
    void OnLoginFailedEvent(const Ex& e, const std::string& tag);
    // Serves plain profile requests and the fetch started by TakeRevenge, where the user goes on
    // to be selected as the opponent. Keep both uses in mind when changing it.
    void OnProfileRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user, const std::string& tag);
    void OnProfileRetrievalFailedEvent(const Ex& e, const std::string& tag);
    void OnProfileUpdatedEvent(const std::shared_ptr<Kestrune::KSUser>& user, const std::string& tag);
    void OnProfileUpdateFailedEvent(const Ex& e, const std::string& tag);
    void OnProfileSearchCompletedEvent(const std::vector<std::shared_ptr<Kestrune::KSUser>>& users,
                                       const std::string& tag);
    void OnProfileSearchFailedEvent(const Ex& e, const std::string& tag);
    void OnHistoryRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                 const std::vector<Kestrune::KSHistoryRecord>& records, std::int64_t next,
                                 const std::string& tag);
    void OnHistoryRequestFailedEvent(const Ex& e, const std::string& tag);
    void OnProfileScoresUpdatedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                     const std::shared_ptr<Kestrune::KSProfileScores>& scores,
                                     const std::string& tag);
    void OnProfileScoreUpdateFailedEvent(const Ex& e, const std::string& tag);
    // Gets the same arguments as the update handler above. ScoresResult builds from the user the
    // KV_ProfileScores that both public score events carry.
    void OnProfileScoresRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                       const std::shared_ptr<Kestrune::KSProfileScores>& scores,
                                       const std::string& tag);
    void OnProfileScoresRetrievalFailedEvent(const Ex& e, const std::string& tag);
    void OnWalletUpdatedEvent(const std::shared_ptr<Kestrune::KSWallet>& wallet, const std::string& tag);
    void OnWalletUpdateFailedEvent(const Ex& e, const std::string& tag);
    void OnWalletCreditSuccessEvent(const std::shared_ptr<Kestrune::KSWallet>& wallet,
                                    const std::string& tag);
    void OnWalletCreditFailedEvent(const Ex& e, const std::string& tag);
    void OnWalletDebitSuccessEvent(const std::shared_ptr<Kestrune::KSWallet>& wallet, const std::string& tag);
    void OnWalletDebitFailedEvent(const Ex& e, const std::string& tag);
    void OnDeviceRegistrationSucceededEvent(const std::string& tag);
    void OnDeviceRegistrationFailedEvent(const Ex& e, const std::string& tag);
    void OnDeviceUnregistrationSucceededEvent(const std::string& tag);
    void OnDeviceUnregistrationFailedEvent(const Ex& e, const std::string& tag);
    // One poll brings messages of several kinds in a single list. The lists sessionIndexes to
    // giftIds collect them by kind, so they must be emptied between polls or old entries would be
    // announced again.
    void OnNotificationMsgsReceivedEvent(
        const std::vector<std::shared_ptr<Kestrune::KSNotificationMessage>>& msgs, const std::string& tag);
    void OnNotificationReqFailedEvent(const Ex& e, const std::string& tag);
    void OnPostNotificationSuccess(const std::string& tag);
    void OnPostNotificationFailed(const Ex& e, const std::string& tag);
    void OnGlobalLBRetrievedEvent(const std::shared_ptr<Kestrune::KSLeaderboard>& board,
                                  const std::string& tag);
    void OnGlobalLBFailedEvent(const Ex& e, const std::string& tag);
    void OnUserLBRetrievedEvent(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                const std::shared_ptr<Kestrune::KSLeaderboard>& global,
                                const std::shared_ptr<Kestrune::KSLeaderboard>& friends,
                                const std::string& tag);
    void OnUserLBFailedEvent(const Ex& e, const std::string& tag);
    // The board id comes beside the entry, so the board is known without reading the entry.
    // Replies tagged for the reward check are taken further by RewardsFromEntry.
    void OnUserLBEntryRetrievedEvent(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                     const std::string& boardId, const std::string& tag);
    void OnUserLBEntryFailedEvent(const Ex& e, const std::string& tag);
    void OnUserLBNearbyEntriesRetrieved(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                        const std::shared_ptr<Kestrune::KSLeaderboard>& nearby,
                                        const std::shared_ptr<Kestrune::KSLeaderboard>& top,
                                        const std::string& tag);
    void OnUserLBNearbyEntriesFailed(const Ex& e, const std::string& tag);
    void OnTokenUpdateSuccessEvent(const std::string& tag);
    void OnTokenUpdateFailedEvent(const Ex& e, const std::string& tag);
    void OnFriendListRetrievedEvent(const std::vector<Kestrune::KSFriend>& friends, const std::string& tag);
    void OnFriendListRetrievalFailedEvent(const Ex& e, const std::string& tag);
    void OnFriendRequestSentEvent(std::int64_t found, const std::string& tag);
    void OnFriendRequestSendFailedEvent(const Ex& e, const std::string& tag);
    void OnFriendRequestsRetrievedEvent(const std::vector<Kestrune::KSFriendRequest>& requests,
                                        const std::string& tag);
    void OnFriendRequestRetrievalFailedEvent(const Ex& e, const std::string& tag);
    void OnFriendRequestRepliedEvent(const std::string& tag);
    void OnFriendRequestReplyFailedEvent(const Ex& e, const std::string& tag);
    void OnGiftRequestSentEvent(const std::shared_ptr<Kestrune::KSGiftRequest>& request,
                                const std::string& tag);
    void OnGiftRequestSendFailedEvent(const Ex& e, const std::string& tag);
    void OnGiftRequestsRetrievedEvent(const std::vector<std::shared_ptr<Kestrune::KSGiftRequest>>& requests,
                                      const std::string& tag);
    void OnGiftRequestRetrievalFailedEvent(const Ex& e, const std::string& tag);
    // The items are a shared pointer to a vector, so a null pointer and an empty list are both
    // possible. Test the pointer first.
    void OnGiftRequestRepliedEvent(
        const std::shared_ptr<Kestrune::KSGiftRequest>& request, bool accepted,
        const std::shared_ptr<std::vector<std::shared_ptr<Kestrune::KSGiftItem>>>& items,
        const std::string& tag);
    void OnGiftRequestReplyFailedEvent(const Ex& e, const std::string& tag);
    void OnNewCompletedSessionSentEvent(const std::shared_ptr<Kestrune::KSSession>& session,
                                        const std::shared_ptr<Kestrune::KSUser>& user,
                                        Kestrune::SessionResult result, bool isReply, const std::string& tag);
    void OnNewCompletedSessionFailedEvent(const Ex& e, const std::string& tag);
    void OnRandomOppnsFoundEvent(const std::vector<std::shared_ptr<Kestrune::KSUser>>& users,
                                 const std::string& tag);
    void OnRandomOppnSearchFailedEvent(const Ex& e, const std::string& tag);
    void OnRunningLeaguesRetrievedEvent(const std::vector<Kestrune::KSLeague>& leagues,
                                        const std::string& tag);
    void OnRunningLeaguesRequestFailedEvent(const Ex& e, const std::string& tag);
    void OnFutureLeaguesRetrievedEvent(const std::vector<Kestrune::KSLeague>& leagues,
                                       const std::string& tag);
    void OnFutureLeaguesRequestFailed(const Ex& e, const std::string& tag);
    void OnLeagueInfoRetrievedEvent(const Kestrune::KSLeague& league, const std::string& tag);
    void OnLeagueInfoRequestFailedEvent(const Ex& e, const std::string& tag);
    void OnStateRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user, const std::string& version,
                               const std::shared_ptr<Kestrune::KSAppState>& state, const std::string& tag);
    void OnStateRetrievalFailedEvent(const Ex& e, const std::string& tag);
    void OnStateUpdatedEvent(const std::shared_ptr<Kestrune::KSUser>& user, const std::string& version,
                             const std::shared_ptr<Kestrune::KSAppState>& state, const std::string& tag);
    void OnStateUpdateFailedEvent(const Ex& e, const std::string& tag);
    void OnChatJoinSuccessEvent(const Kestrune::ChatConnectionInfo& info, const std::string& tag);
    void OnChatJoinFailedEvent(const Ex& e, const std::string& tag);

    // Must be balanced by UnRegisterEventHandlers. A new handler belongs in WireEventHandlers,
    // where one list drives both directions; subscribing it elsewhere would leave it attached
    // after the component is disabled.
    void RegisterEventHandlers();
    void UnRegisterEventHandlers();

private:
    // Private, so other classes can read the instance through Instance() but can't replace it.
    static inline engine::Ref<KV_AsyncMultiplayer> instance;
    /// The one place the 76 handlers are listed: subscribes them, or unsubscribes the same ones.
    void WireEventHandlers(bool subscribe);
    void OnPause(bool paused);
    static double Now();
    // Takes the address by value because a routine goes on after the call that started it has
    // returned. A reference could then point to a string that no longer exists.
    engine::Routine GetTokenInfo(std::string url);
    engine::Routine WWWLoadLeagueData(std::string url, std::string body);
    /// The reward steps of an own-entry reply or failure tagged for the reward check.
    void RewardsFromEntry(const std::string& tag);
    void RewardsFromEntryFailure(const Ex& e, const std::string& tag);
    /// Takes the queued leagues out of the membership map and hands the queue to the controller.
    void HandOverRewards();
    std::shared_ptr<KV_Wallet> ProcessWallet(const std::shared_ptr<Kestrune::KSWallet>& wallet);
    std::shared_ptr<KV_ProfileScores> ScoresResult(const std::shared_ptr<Kestrune::KSUser>& user);
    // Turns the state in a backend reply into the map that the saved-data events carry.
    // alwaysMerged is left to the caller because a retrieval and an update both bring a state in
    // the same form.
    std::shared_ptr<SavedMap> StateMap(const std::shared_ptr<Kestrune::KSUser>& user,
                                       const std::shared_ptr<Kestrune::KSAppState>& state, bool alwaysMerged);
    // The error is a pointer because a successful end has none. Read it only when success is
    // false.
    void SettleProfileFlags(bool success, const Ex* error, const std::string& tag);
    // Stricter than PlayerPresent, which doesn't ask for the backend user. SignedIn looks at the
    // saved sign-in and not at the mapped player, so the two can differ, for example when a
    // sign-in is known but the player hasn't been mapped yet.
    bool LoggedInPlayer() const;  ///< player with a user name and the backend user
    bool SignedIn() const;        ///< saved sign-in and the backend user
    bool PlayerPresent() const;   ///< player with a user name
    /// A backend user's "username" attribute; empty when it has none.
    static std::string UserNameOf(const std::shared_ptr<Kestrune::KSUser>& u);
    // Use this before relying on a backend user's name, since UserNameOf reports a missing
    // attribute as empty text and not as an error.
    static bool HasUserName(const std::shared_ptr<Kestrune::KSUser>& u);
    /// Common ends plus the layer's success event when a player is present, for handlers of the usual form.
    void Succeed(const std::string& tag, TagEvent& event);
    /// Common ends plus the layer's failure event, for handlers of the usual form.
    void Fail(const char* handler, const Ex& e, const std::string& tag, FailEvent& event,
              bool bIgnoreRequestCount = false);
    /// Ends a counted request that turned out to have nothing to send, with its failure event.
    static void CloseUnsent(const std::string& what, const std::string& tag, FailEvent& event);
    /// Moves one counted request from one tag to another, for requests answered under another tag.
    static void RetagOpen(const std::string& from, const std::string& to);
};

}  // namespace KV_Async

using KV_Async::KV_AsyncMultiplayer;
