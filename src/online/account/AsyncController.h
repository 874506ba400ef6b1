#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/OrderedMap.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/StringCompressor.h"
#include "core/persistence/TimerManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "online/KV_AsyncMultiplayer.h"
#include "plugins/foundation/Debug.h"

class KV_Session;
class LeagueReward;
class LoginPopup;
class OKPopup;
class PlayerProfile;
class PopUp;
class PVPLeagueData;

/// The controller's network status, told to screens through `OnNetworkEventTrigger`.
enum class NETWORK_SERVER_STATUS : int {
    NONE = 0,
    ONLINE = 1,
    OFFLINE = 2,
    SERVER_ERROR = 3,
    USER_LOCKED = 4,
    SERVER_MAINTENANCE = 5
};

/// What the controller needs of a user-name entry popup ("EditUserNamePopup"); the menu's popup implements
/// it.
class UserNameEntry {
public:
    virtual ~UserNameEntry() = default;
    virtual void SetPopUpInformation(const std::string& currentName,
                                     std::function<void(const std::string&)> done) = 0;
    virtual void SetExistPopupInformation(const std::string& text) = 0;
};

/// The account and match-session controller, made on first use: signs the player in, keeps the cloud copy
/// of the profile, runs opponent searches and match reports, keeps the current league and turns network and
/// server notices into popups. Owns the game's one TimerManager.
class AsyncController {
public:
    using Layer = KV_AsyncMultiplayer;
    using Login_Type = Layer::KV_Login_Type;
    using Result = Layer::KV_Result_Type;
    using LeagueStatus = Layer::KV_LeagueStatus;
    using SavedMap = Layer::SavedMap;

    static AsyncController& Instance();

    // ---- constants ----------------------------------------------------------------------------------
    static constexpr const char* Create_New_Profile = "Create_New_Profile";
    static constexpr const char* constPlayerData = "PLAYERGAMEDATA";
    static constexpr const char* constLoginTag = "LOGINTAG";
    static constexpr const char* RELOAD_EXISTING_USERNAME = "RELOAD_EXISTING_USERNAME";
    static constexpr const char* updatePlayerusername = "UPDATE_CURRENT_USERNAME";
    static constexpr const char* opponentprofileScoreFetch = "OPPONENT_PROFILESCORE";
    static constexpr const char* GLOBAL_TOP_NEAR_LIST = "GLOBAL_TOP_NEAR_LEADERBOADEDLIST";
    static constexpr const char* RESETSERVERDATATAG = "RESETSERVERDATA";
    static constexpr const char* HAS_LOCAL_MODIFICATIONS = "RA4ZU.HAS_LOCAL_MODIFICATIONS";
    static constexpr const char* FindMatchTag = "FIND MATCH TAG";
    static constexpr const char* HackScoresTag = "GET_PROFILESCORE_MATCHMAKING_HACK";
    static constexpr const char* MilestoneTag = "FORMILESTONEREWARD";
    /// Tags of the loss-score updates kept until acknowledged: the defender's loss ("+" amount "_" user)
    /// and the clear of this player's own charged loss ("+" amount).
    static constexpr const char* DefenderLossTag = "DEFENDER_LOSS_";
    static constexpr const char* LossChargeTag = "LOSS_CHARGED_";
    /// Tag of a match report sent again at sign-in: the prefix and the attack id.
    static constexpr const char* MatchReportTag = "MATCH_REPORT_";
    /// The built-in stand-by opponent of the tutorial's find-match step.
    static constexpr const char* StandByOpponent = "hovren_standby_pilot";

    // ---- static members -----------------------------------------------------------------------------
    static inline bool ISRELOADGAME = false;
    static inline std::string DeviceToken;
    static inline engine::Event<NETWORK_SERVER_STATUS> OnNetworkEventTrigger;
    static inline engine::Event<const std::shared_ptr<KV_Session>&, const std::shared_ptr<PlayerProfile>&,
                                const std::string&>
        OnMatchFoundEvent;
    /// Raised after each history fetch with the logged-in player's whole session list, newest first.
    static inline engine::Event<const std::vector<std::shared_ptr<KV_Session>>*> OnGetBattleLogSessionsEvent;
    static inline engine::Event<const std::shared_ptr<PlayerProfile>&, const std::string&>
        ProfileReceviedEvent;

    /// The match report and the league boards' requests go to the online layer through these hooks, so tests
    /// can take them over.
    struct LayerCalls {
        std::function<void(const std::shared_ptr<KV_Session>&, const std::string&)> SendSession;
        std::function<void(const std::string& board, int top, int higher, int lower, const std::string& tag)>
            GetNearByGameScores;
        std::function<void(const std::string& board, const std::string& tag)> GetMyGameScore;
    };
    static LayerCalls DefaultLayerCalls();
    static inline LayerCalls layerCalls = DefaultLayerCalls();

    // ---- instance fields ----------------------------------------------------------------------------
    bool bDelinkDeviceID = false;
    bool bInitialLoginCheck = false;
    Login_Type m_LoginType = Login_Type::UserName;
    Login_Type m_SocialLoginType = Login_Type::None;
    Login_Type verifyLoginType = Login_Type::None;
    Login_Type verifyLinkType = Login_Type::None;
    std::string m_Email, m_FirstName, m_LastName, m_Sex, m_Country, m_City, m_State;
    std::string m_Username;
    std::string m_name;
    float m_Latitude = 0, m_Longitude = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_Async::KV_Login>>> ValidLoginDetails;
    std::shared_ptr<KV_Async::KV_Login> m_LoginDetail;
    std::shared_ptr<KV_Async::KV_User> currentOpponentuser;
    std::shared_ptr<KV_Async::KV_ProfileScores> currentOpponentProfileScore;
    std::shared_ptr<KV_Session> currentSession;
    std::shared_ptr<PlayerProfile> currentOpponentprofile;
    NETWORK_SERVER_STATUS networkStatus = NETWORK_SERVER_STATUS::ONLINE;
    engine::Ref<OKPopup> okpopupref;
    bool dontShowErrorPOpUps = false;
    engine::Ref<engine::Behaviour> monoInstance;
    /// The persistent timers; empty until start-up creates them.
    std::shared_ptr<TimerManager> m_timeManager;
    bool Asyncmutiplayer_init = false;
    std::shared_ptr<KV_Async::KV_Login> existing_login;
    std::function<void()> updateUsernamecallback;
    engine::Ref<PopUp> editusernamepopup;
    std::int32_t intelgained = 0, intelopplost = 0;
    std::string sendingsessionOppUser;
    /// The attack id of the report last sent by `SendSession`.
    std::string m_reportAttackId;
    /// The match whose prize the result screen paid before its report went out (offline): its report
    /// then records no prize, which the next start would pay again.
    std::weak_ptr<KV_Session> m_prizePaidSession;
    std::vector<std::string> hackusernames{StandByOpponent};
    std::int32_t hackIndex = 0;
    /// The stand-by opponent's user name; empty when `hackIndex` names none.
    std::string StandByUserName() const;
    bool hack_MatchMaking = true;
    std::vector<std::shared_ptr<KV_Async::KV_User>> OpponentUsersList;
    std::shared_ptr<PVPLeagueData> currentleaguedata;
    std::function<void()> OnGotrunningLeague, newLeaguestarted, processReward;
    std::shared_ptr<std::vector<std::shared_ptr<LeagueReward>>> rewardBoxList;
    engine::Ref<LoginPopup> loginpopup;
    std::function<void()> FBlinkSuccessCallback;
    std::function<void()> GPlinkSuccessCallback;
    std::function<void(const std::shared_ptr<KV_Async::KV_GameScores>&, const std::string&)>
        LeaderboardCallback;

    /// One match result handed to `SendSession`, kept for the log and the PvP screens' checks.
    struct SentSession {
        std::shared_ptr<PlayerProfile> opponent;
        Result result = Result::None;
        bool premiumWeaponUsed = false;
        bool perfectWin = false;
    };
    /// The results handed over, oldest first.
    std::vector<SentSession> m_sentSessions;

    // ---- creation, wiring, accessors (AsyncController.cpp) ------------------------------------------
    void Init(engine::Behaviour* component);
    void AddListeners();
    void OnDisable();
    const std::string& M_Username() const { return m_Username; }
    std::string M_Name() const;
    static std::string GetDisplayUserName(const std::string& name) { return name; }
    const std::shared_ptr<KV_Async::KV_User>& CurrentOpponentuser() const { return currentOpponentuser; }
    const std::shared_ptr<KV_Session>& CurrentSession() const { return currentSession; }
    void SetCurrentSession(std::shared_ptr<KV_Session> s) { currentSession = std::move(s); }
    const std::shared_ptr<PVPLeagueData>& Currentleaguedata() const { return currentleaguedata; }
    const std::shared_ptr<std::vector<std::shared_ptr<LeagueReward>>>& RewardBoxList() const {
        return rewardBoxList;
    }
    bool IsNetworkAvailable() const;
    bool IsPlayerCanSeeLeague() const;
    /// The global leaderboard of the backend environment in use: the sandbox one while the online layer's
    /// sandbox switch is on, else the production one.
    static std::string Global_Leaderboard_ID();
    /// Deployment configuration ("Online/KV_ServerLayer": "globalLeaderboardId_Sandbox" and
    /// "globalLeaderboardId_Production"); a non-empty value there replaces the one set here.
    static inline std::string Global_Leaderboard_ID_Sandbox, Global_Leaderboard_ID_Production;
    bool IsUserFBVaild() const;

    // ---- popups -------------------------------------------------------------------------------------
    OKPopup* ShowOKPopUp(const std::string& title, const std::string& message, const std::string& okLabel,
                         std::function<void()> callback, const std::string& subtitle, bool localise);
    void ShowOKPopUp(const std::string& title, const std::string& message, std::function<void()> callback,
                     bool localise);
    void ShowYesNoPopup(const std::string& title, const std::string& message, std::function<void()> yes,
                        std::function<void()> no);
    void DeactivatePopup();
    void OkPopUpLoading();
    void SetLoginSussesCallback(bool isNewUser);
    static bool IsSpecialCharacterExists(const std::string& name);
    static int SpecialCharacterCount(const std::string& name);

    // ---- network watch (AsyncControllerNetwork.cpp) -------------------------------------------------
    bool IsNetworkEventTriggered(NETWORK_SERVER_STATUS status);
    void CheckNetworkConnectivityProblem();
    bool CheckIsNetworkConntected();
    void StartNetworkPinging(double period);
    void StopNetworkPinging();
    void NetworkInvoke();
    void ConnectionCheck();
    void ServerErrorPopUp();
    void checkLogin();
    void NetworkDisconnected(int code, const std::string& error, const std::string& origin);
    void NetworkConnected(const std::string& text);
    void OnServerError(int code, const std::string& error, const std::string& origin);
    void OnUserLoacked(const std::string& message, const std::string& tag);
    void OnServerMaintain(const std::string& message, const std::string& tag);

    // ---- sign-in, user name, linking (AsyncControllerSignIn.cpp) ------------------------------------
    void OnAsyncSuccess(double time, const std::string& origin);
    void OnAsyncFailed(int, const std::string&, const std::string&) {}
    void SearchProfiles(const std::string& domain, const std::string& id);
    void OnSearchProfilesSuccessEvent(const std::vector<std::shared_ptr<KV_Async::KV_Login>>& profiles,
                                      const std::string& tag);
    void OnSearchProfilesFailureEvent(int code, const std::string& error, const std::string& tag);
    bool VerifyUser(const std::shared_ptr<KV_Async::KV_Login>& login, Login_Type kind) const;
    void LoadProfile();
    void LoadProfile(Login_Type kind, const std::string& userName);
    void ContinueProfile();
    void TryLogin(const std::string& userName);
    void ShowLoginPopup(bool createNew);
    void ShowLoginPopup(const std::string& errorText, const std::string& body, bool useExistingPopup);
    void CreateLogin(bool guest);
    void SetFirstLastName(const std::string& first, const std::string& last, const std::string& displayName);
    void OnCreateLoginSuccessEvent(const std::shared_ptr<KV_Async::KV_Player>& player,
                                   const std::string& tag);
    void OnCreateLoginFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnLoginSuccess(const std::shared_ptr<KV_Async::KV_Player>& player, const std::string& tag);
    void OnLoginFailure(int code, const std::string& error, const std::string& tag);
    void UpdateUserName(const std::string& newName);
    void OnUpdateUserNameSuccessEvent(const std::string& userName, const std::string& tag);
    void OnUpdateUserNameFailureEvent(int code, const std::string& error, const std::string& tag);
    void EditUserName();
    void PVP_Unlocked_GuestChangeprocess(std::function<void()> callback);
    void AfterLoginPopUp();
    void AfterLoginPoPUpwithsocialLink();
    /// Links the social account: signs in to the social network when nobody is signed in, then looks for a
    /// backend profile already linked to it; the callback runs when the attempt ends.
    void TryLinkFBAccount(std::function<void()> callback);
    void SearchProfiles_FB(bool success);
    void VerifyAccountLinked(const std::vector<std::shared_ptr<KV_Async::KV_Login>>& profiles);
    void LinkFBAccount(const std::string& id, const std::string& email, const std::string& picUrl,
                       const std::string& tag = "");
    void LinkGPAccount(const std::string& id, const std::string& email, const std::string& picUrl,
                       const std::string& tag = "");
    void TryLinkGPAccount(std::function<void()> callback);
    void OnLinkAccountSuccessEvent(Login_Type kind, const std::string& tag);
    void OnLinkAccountFailureEvent(int code, const std::string& error, const std::string& tag);
    void SyncPopUps(bool success, Login_Type kind, const std::string& userName,
                    std::function<void()> callback);
    void FBlinkCall();
    void GPLinkCall();
    void ReLoadExistingProfileCancel();
    /// Forgets the social sign-in: the stored social id and the network's session.
    void FBLogout();
    void UpdatePlayerSocialData(Login_Type kind);

    // ---- cloud game data (AsyncControllerCloud.cpp) -------------------------------------------------
    /// Saves the wallet locally and, while signed in, uploads the packed profile.
    void UpdatePlayerGameData();
    /// Packs the profile and uploads it under the tag.
    void UpdatePlayerGameData(const std::string& tag);
    void FetchAndSaveLocal();
    void LoadGame();
    void HandleTutorialConsistency();
    void ReLoadGame();
    void LoadsaveData();
    void ResetGame();
    void Clear();
    void Clear_LocalServer_Data();
    void ResetProfileScores();
    static bool TryClearFolder(const std::string& folder);
    void OnGetUserSavedDataSuccessEvent(const std::shared_ptr<KV_Async::KV_User>& user,
                                        const std::shared_ptr<SavedMap>& saved, const std::string& tag);
    void OnGetUserSavedDataFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnUpdatePlayerSavedDataSuccessEvent(const std::shared_ptr<KV_Async::KV_User>& user,
                                             const std::shared_ptr<SavedMap>& saved, const std::string& tag);
    void OnUpdatePlayerSavedDataFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnUpdateProfileScoresSuccessEvent(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores,
                                           const std::string& tag);
    void OnUpdateProfileScoresFailureEvent(int, const std::string&, const std::string&) {}

    /// The record as JSON packed with StringCompressor, the form of the cloud-saved profile.
    template <class T>
    static std::string CompressedDataObject(const T& record) {
        return StringCompressor::Compress(DataSaveUtility::ToJson(record));
    }
    /// The record unpacked from its cloud form; absent for an empty, damaged or oversized text (logged).
    template <class T>
    static std::shared_ptr<T> DecompressDataObject(const std::string& packed) {
        if (packed.empty()) return nullptr;
        auto json = StringCompressor::DeCompress(packed);
        if (!json) return nullptr;
        std::string error;
        auto record = DataSaveUtility::Create<T>(*json, &error);
        if (!record && !error.empty())
            KVUtils::Diagnostics::Debug::Log("AsyncController::DecompressDataObject: unreadable record: " +
                                             error);
        return record;
    }

    // ---- match flow (AsyncControllerMatches.cpp) ----------------------------------------------------
    void FindMatch(int limit);
    void GetOpponentInList(int limit);
    void ClearOpponentList() { OpponentUsersList.clear(); }
    void RemoveCurrentOpponentUserInList();
    void Create_HAck_KV_User();
    void SelectHAckOpponent(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores);
    void GetUserProfile(const std::string& userName, const std::string& tag);
    static std::shared_ptr<PlayerProfile> GetUserProfile(const std::shared_ptr<KV_Async::KV_User>& user);
    void GetProfileScores(const std::string& userName, const std::string& tag);
    void SendSession(std::shared_ptr<PlayerProfile> opponent, Result result, bool premiumWeaponUsed,
                     bool perfectWin);
    void SendSession();
    void SendSessionWhileNetworkConnected(NETWORK_SERVER_STATUS status);
    void dummysessions(const std::string& opponentUserName);
    void UpdateOpponentPlayerProfile(const std::string& opponentUserName, int intel, int victoryPoints);
    void UpdatePlayerProfileScores(int intelDeduction, int vpDeduction, Result result);
    void UpdatePlayerProfileScores(int xp, int attackRating, int baseRating, int intelDeduction,
                                   int vpDeduction, Result result);
    void SetPlayerProfileScore(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores);
    /// Sends one owed defender's loss as a relative raise of its x3, with `scores` beside it.
    void SendDefenderLoss(const PlayerProfile::DefenderLossOwed& owed,
                          OrderedMap<std::string, std::string> scores);
    void SendOwedDefenderLosses();
    /// Sends again, each under its attack id, the match reports the backend has not confirmed.
    void SendPendingMatchReports();
    /// Settles the pending report of `attackId`: confirmed, its loss becomes owed and goes out.
    void SettleMatchReport(const std::string& attackId, bool confirmed);
    /// Takes the loss charged at login off this player's x3 ("-" amount).
    void ClearChargedLoss();
    /// Raises this player's x3 from `read` (below zero) back to zero, relatively.
    void RaiseLossScoreToZero(int read);
    /// Drops what a confirmed loss-score update settled; false for another tag.
    bool OnLossScoreAcknowledged(const std::string& tag);
    void LaunchUpdatePlayerProfileScores();
    void SendGlobalEventVP(int victoryPoints);
    void OnGetUsersSuccessEvent(const std::vector<std::shared_ptr<KV_Async::KV_User>>& users,
                                const std::string& tag);
    void OnGetUsersFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnOpponentSelectedSuccessEvent(const std::shared_ptr<KV_Session>& session,
                                        const std::shared_ptr<KV_Async::KV_User>& user,
                                        const std::string& tag);
    void OnOpponentSelectedFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnGetProfileSuccessEvent(const std::shared_ptr<KV_Async::KV_User>& user, const std::string& tag);
    void OnGetProfileFailureEvent(int, const std::string&, const std::string&) {}
    void OnSendSessionSuccessEvent(const std::shared_ptr<KV_Session>& session, int count,
                                   const std::string& tag);
    void OnSendSessionFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnGetSessionsSuccessEvent(const std::shared_ptr<KV_Sessions>& sessions,
                                   const std::vector<std::shared_ptr<KV_Session>>& recent,
                                   const std::string& tag);
    void OnGetSessionsFailureEvent(int, const std::string&, const std::string&) {}
    void OnGetProfileScoreSuccessEvent(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores,
                                       const std::string& tag);
    void OnGetProfileScoreFailedEvent(int code, const std::string& error, const std::string& tag);
    void OnGetMyGameScoreSuccessEvent(const std::shared_ptr<KV_Async::KV_GameScore>& entry,
                                      const std::string& tag);
    void OnGetMyGameScoreFailureEvent(int, const std::string&, const std::string&) {}

    // ---- leagues (AsyncControllerLeagues.cpp) -------------------------------------------------------
    void RunningLeagues_KV();
    /// Asks for the running leagues when the player may see leagues and holds no league yet: the list the
    /// start asked for was passed over while leagues were hidden (a guest), and nothing else asks again
    /// before a league notice or the next start.
    void RunningLeaguesOnceShown();
    void ResetLeagueVP();
    static bool IsGlobalEvent(const KV_Async::KV_League* league);
    bool CheckRewardAddedTORewardBox(const std::string& leagueId) const;
    /// For a league the player took part in: marks the reward given and logs whether the prize of the
    /// player's rank ("Got Reward ...") or its expiry ("Reward Expired") applies.
    void ProcessReward(const std::shared_ptr<KV_Async::KV_LeagueRewardData>& data);
    void GetTopNearleaderboard(int count, int higher, int lower);
    using LeagueList = std::vector<std::shared_ptr<KV_Async::KV_League>>;
    void OnRunningLeagueEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>& leagues,
                                     const LeagueList& added, const std::string& tag);
    void OnGetRunningLeaguesFailureEvent(int code, const std::string& error, const std::string& tag);
    void OnLeaguesStartedEventSucess(const std::shared_ptr<KV_Async::KV_Leagues>& leagues,
                                     const LeagueList& added, const std::string& tag);
    void OnUpcomingLeagueEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>&, const LeagueList&,
                                      const std::string&);
    void OnGetFutureLeaguesEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>&, const LeagueList&,
                                        const std::string&);
    void OnGetFutureLeaguesEventFailed(int, const std::string&, const std::string&);
    void LeagueCompetedEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>& leagues,
                                    const LeagueList& list, const std::string& tag);
    void LeagueStatusChangedEvent(KV_Async::KV_League* league, LeagueStatus previous, LeagueStatus now,
                                  const std::string& tag);
    void OnCanProcessLeagueRewards(
        const std::vector<std::shared_ptr<KV_Async::KV_LeagueRewardData>>& rewards);
    void OnGlobalLeaderboardSuccess(const std::shared_ptr<KV_Async::KV_GameScores>& scores,
                                    const std::string& tag);
    void OnGlobalLeaderboardFailure(int code, const std::string& error, const std::string& tag);

    /// A fresh controller for the next test.
    static void ResetForTests();

private:
    AsyncController() = default;
    /// Subscribes (each once) or unsubscribes the handlers; the locked and maintenance rows only when `all`.
    void Wire(bool subscribe, bool all);
    bool LoginPopupOpen() const;
    /// The saved-data replies for other users: candidates, the battle log and revenge targets.
    void OnOpponentSavedData(const std::shared_ptr<KV_Async::KV_User>& user,
                             const std::shared_ptr<SavedMap>& saved, const std::string& tag);
    void OnOpponentSavedDataMissing(int code, const std::string& error, const std::string& tag);
    /// The user's saved data, all keys, under the candidate search's tag.
    void FetchCandidate(const std::shared_ptr<KV_Async::KV_User>& user);
    bool PopupGate(bool tutorialCondition) const;
    /// The points of a global event the player took part in: the whole part of the own score, else 0.
    static std::optional<int> GlobalEventVP(const KV_Async::KV_League& league);
};
