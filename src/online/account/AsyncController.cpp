/*
 * Creates the single account controller, connects it to the online layer's events and offers the
 * status checks and popups its other parts use. Instance makes the controller on first use but
 * subscribes nothing; Init does that and then starts the layer. The layer's events are static, so
 * handlers must be removed before the controller is destroyed, as ResetForTests does. Outgoing
 * match and leaderboard requests pass through the replaceable layerCalls hooks, and notices reach
 * the player through PopupController.
 */
#include "online/account/AsyncController.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "engagement/social/FacebookController.h"
#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "missions/TutorialManager.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/account/LoginPopup.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Sessions.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
// Holds the one controller, null until Instance fills it. Code that must not create a controller
// reads this slot instead of calling Instance.
std::unique_ptr<AsyncController>& Slot() {
    static std::unique_ptr<AsyncController> instance;
    return instance;
}
// True once a read of the ids has been tried, whether or not it found anything.
bool& LeaderboardIdsRead() {
    static bool read = false;
    return read;
}
void ReadLeaderboardIds() {
    // Raises the flag before loading, so a missing or malformed file is not read again on later
    // calls.
    if (std::exchange(LeaderboardIdsRead(), true)) return;
    auto* asset = engine::Resources::Load<engine::TextAsset>(KV_Async::KV_ServerLayer::RESOURCE);
    if (!asset) return;  // the online layer's settings report a missing file
    const auto j = nlohmann::json::parse(asset->text(), nullptr, false);
    if (!j.is_object()) return;
    const std::pair<const char*, std::string*> ids[] = {
        {"globalLeaderboardId_Sandbox", &AsyncController::Global_Leaderboard_ID_Sandbox},
        {"globalLeaderboardId_Production", &AsyncController::Global_Leaderboard_ID_Production}};
    for (const auto& [key, out] : ids) {
        auto it = j.find(key);
        // A missing, empty or non-string value leaves the id that is already set.
        if (it != j.end() && it->is_string() && !it->get<std::string>().empty())
            *out = it->get<std::string>();
    }
}
}  // namespace

AsyncController& AsyncController::Instance() {
    // Static, so the hook is registered once, on the first call, however often the controller is
    // remade.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { ResetForTests(); });
    // The game clock reads the timers through the slot, so it never makes a controller of its own.
    static const bool clockSet = [] {
        GeneralUtils::UtilityClass::SetGameTimers([]() -> const TimerManager* {
            const auto& slot = Slot();
            // Gives null both before the controller exists and before its timers are created.
            return slot ? slot->m_timeManager.get() : nullptr;
        });
        return true;
    }();
    (void)clockSet;
    auto& slot = Slot();
    // The constructor is private, so make_unique cannot be used here. After a reset the next call
    // makes a fresh controller.
    if (!slot) slot.reset(new AsyncController());
    return *slot;
}

void AsyncController::ResetForTests() {
    // Reads the slot directly, so a reset never creates a controller. All handlers go first, the
    // locked and maintenance ones included; otherwise the static events would keep pointers to a
    // destroyed object.
    if (auto& slot = Slot()) slot->Wire(false, true);
    Slot().reset();
    ISRELOADGAME = false;
    DeviceToken.clear();
    OnNetworkEventTrigger.Clear();
    OnMatchFoundEvent.Clear();
    ProfileReceviedEvent.Clear();
    // Puts back the real calls in case a test replaced them.
    layerCalls = DefaultLayerCalls();
    Global_Leaderboard_ID_Sandbox.clear();
    Global_Leaderboard_ID_Production.clear();
    // Both ids were just cleared, so the file has to be read again at the next request for an id.
    LeaderboardIdsRead() = false;
}

AsyncController::LayerCalls AsyncController::DefaultLayerCalls() {
    LayerCalls calls;
    // The layer is looked up at each call and not captured, so the hooks can be built before it
    // exists. Without a layer the request is dropped and nothing is reported to the caller.
    calls.SendSession = [](const std::shared_ptr<KV_Session>& session, const std::string& tag) {
        if (auto* layer = Layer::Instance()) layer->SendSession(session, tag);
    };
    calls.GetNearByGameScores = [](const std::string& board, int top, int higher, int lower,
                                   const std::string& tag) {
        if (auto* layer = Layer::Instance()) layer->GetNearByGameScores(board, top, higher, lower, tag);
    };
    calls.GetMyGameScore = [](const std::string& board, const std::string& tag) {
        if (auto* layer = Layer::Instance()) layer->GetMyGameScores(board, tag);
    };
    return calls;
}

void AsyncController::Init(engine::Behaviour* component) {
    Log::Log("AsyncController: Init");
    // Written only when the key is absent, so a mark left by an earlier run survives the start.
    if (!engine::PlayerPrefs::HasKey(HAS_LOCAL_MODIFICATIONS))
        engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 0);
    monoInstance = component;
    // Handlers are connected before the layer starts, so events raised during its start-up are
    // heard.
    AddListeners();
    Layer::Init();
}

void AsyncController::AddListeners() {
    Wire(true, true);
}

// Leaves the user-locked and server-maintenance handlers connected, so those two notices still
// arrive after a disable. AddListeners connects the rest again.
void AsyncController::OnDisable() {
    Wire(false, false);
}

namespace {
// A template because each event carries its own argument types. With subscribe false only the
// removal takes place.
template <class E, class M>
void WireOne(AsyncController* self, E& event, M method, bool subscribe) {
    // Removing first keeps a handler subscribed once however often the controller is wired.
    event.Unsubscribe(self, method);
    if (subscribe) event.Subscribe(self, method);
}
}  // namespace

// One table serves both directions, so a handler added here is connected and disconnected together
// with the others. A row placed under `all` also stays connected through OnDisable.
void AsyncController::Wire(bool subscribe, bool all) {
    using C = AsyncController;
    auto w = [&](auto& event, auto method) { WireOne(this, event, method, subscribe); };
    w(Layer::OnNetworkFailureEvent, &C::NetworkDisconnected);
    w(Layer::OnNetworkSuccessEvent, &C::NetworkConnected);
    w(Layer::OnServerErrorEvent, &C::OnServerError);
    if (all) {
        w(Layer::OnUserLockedEvent, &C::OnUserLoacked);
        w(Layer::OnServerUnderMaintenanceEvent, &C::OnServerMaintain);
    }
    w(Layer::OnAsyncSuccessEvent, &C::OnAsyncSuccess);
    w(Layer::OnAsyncFailedEvent, &C::OnAsyncFailed);
    w(Layer::OnCreateLoginSuccessEvent, &C::OnCreateLoginSuccessEvent);
    w(Layer::OnCreateLoginFailureEvent, &C::OnCreateLoginFailureEvent);
    w(Layer::OnUpdateUserNameSuccessEvent, &C::OnUpdateUserNameSuccessEvent);
    w(Layer::OnUpdateUserNameFailureEvent, &C::OnUpdateUserNameFailureEvent);
    w(Layer::OnLoginSuccessEvent, &C::OnLoginSuccess);
    w(Layer::OnLoginFailureEvent, &C::OnLoginFailure);
    w(Layer::OnSearchProfilesSuccessEvent, &C::OnSearchProfilesSuccessEvent);
    w(Layer::OnSearchProfilesFailureEvent, &C::OnSearchProfilesFailureEvent);
    w(Layer::OnGetMyGameScoreSuccessEvent, &C::OnGetMyGameScoreSuccessEvent);
    w(Layer::OnGetMyGameScoreFailureEvent, &C::OnGetMyGameScoreFailureEvent);
    w(Layer::OnLinkAccountSuccessEvent, &C::OnLinkAccountSuccessEvent);
    w(Layer::OnLinkAccountFailureEvent, &C::OnLinkAccountFailureEvent);
    w(Layer::OnGetUsersSuccessEvent, &C::OnGetUsersSuccessEvent);
    w(Layer::OnGetUsersFailureEvent, &C::OnGetUsersFailureEvent);
    w(Layer::OnGetSessionsSuccessEvent, &C::OnGetSessionsSuccessEvent);
    w(Layer::OnGetSessionsFailureEvent, &C::OnGetSessionsFailureEvent);
    w(Layer::OnSendSessionSuccessEvent, &C::OnSendSessionSuccessEvent);
    w(Layer::OnSendSessionFailureEvent, &C::OnSendSessionFailureEvent);
    w(Layer::OnGetProfileSuccessEvent, &C::OnGetProfileSuccessEvent);
    w(Layer::OnGetProfileFailureEvent, &C::OnGetProfileFailureEvent);
    w(Layer::OnOpponentSelectedSuccessEvent, &C::OnOpponentSelectedSuccessEvent);
    w(Layer::OnOpponentSelectedFailureEvent, &C::OnOpponentSelectedFailureEvent);
    w(Layer::OnUpdatePlayerSavedDataSuccessEvent, &C::OnUpdatePlayerSavedDataSuccessEvent);
    w(Layer::OnUpdatePlayerSavedDataFailureEvent, &C::OnUpdatePlayerSavedDataFailureEvent);
    w(Layer::OnGetUserSavedDataSuccessEvent, &C::OnGetUserSavedDataSuccessEvent);
    w(Layer::OnGetUserSavedDataFailureEvent, &C::OnGetUserSavedDataFailureEvent);
    w(Layer::OnGetRunningLeaguesSuccessEvent, &C::OnRunningLeagueEventSuccess);
    w(Layer::OnGetRunningLeaguesFailureEvent, &C::OnGetRunningLeaguesFailureEvent);
    w(Layer::OnLeaguesUpcomingEvent, &C::OnUpcomingLeagueEventSuccess);
    w(Layer::OnGetFutureLeaguesSuccessEvent, &C::OnGetFutureLeaguesEventSuccess);
    w(Layer::OnGetFutureLeaguesFailureEvent, &C::OnGetFutureLeaguesEventFailed);
    w(Layer::OnLeaguesStartedEvent, &C::OnLeaguesStartedEventSucess);
    w(Layer::OnLeaguesCompletedEvent, &C::LeagueCompetedEventSuccess);
    w(Layer::OnLeagueStatusChangedEvent, &C::LeagueStatusChangedEvent);
    w(Layer::OnCanProcessLeagueRewards, &C::OnCanProcessLeagueRewards);
    w(Layer::OnGetNearByGameScoresSuccessEvent, &C::OnGlobalLeaderboardSuccess);
    w(Layer::OnGetNearByGameScoresFailureEvent, &C::OnGlobalLeaderboardFailure);
    w(Layer::OnGetProfileScoresSuccessEvent, &C::OnGetProfileScoreSuccessEvent);
    w(Layer::OnGetProfileScoresFailureEvent, &C::OnGetProfileScoreFailedEvent);
    w(Layer::OnUpdateProfileScoresSuccessEvent, &C::OnUpdateProfileScoresSuccessEvent);
    w(Layer::OnUpdateProfileScoresFailureEvent, &C::OnUpdateProfileScoresFailureEvent);
}

std::string AsyncController::M_Name() const {
    auto profile = CurrentProfile::Get();
    if (!profile) return "Guest";
    return profile->GetPlayerUserName();
}

// Asks the device whether it has a connection; it says nothing about whether the backend answers,
// and it does not read networkStatus.
bool AsyncController::IsNetworkAvailable() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Needs level 3 or higher, then either a completed tutorial or a visited PvP introduction, then a
// signed-in player who is not a guest. At level 2 the answer is no whatever the rest says; at
// level 3 with the tutorial unfinished, a visited PvP introduction is enough to reach the sign-in
// check.
bool AsyncController::IsPlayerCanSeeLeague() const {
    auto profile = CurrentProfile::Get();
    auto data = profile ? profile->PlayerData() : nullptr;
    if (!data || data->Level() < 3) return false;
    const bool tutorialDone =
        data->CurrentFtueState() && data->CurrentFtueState()->state == TutorialManager::TUTORIAL_COMPLETED;
    if (!tutorialDone && !data->IsPvpFtueVisited()) return false;
    auto* layer = Layer::Instance();
    return layer && layer->CurrentPlayer() && !layer->CurrentPlayer()->bIsGuest;
}

std::string AsyncController::Global_Leaderboard_ID() {
    ReadLeaderboardIds();
    // The environment is checked on every call, so a change of the sandbox switch takes effect at
    // the next one. The result is empty when no id was configured.
    return KV_Async::KV_ServerLayer::IsSandbox() ? Global_Leaderboard_ID_Sandbox
                                                 : Global_Leaderboard_ID_Production;
}

// Being signed in to Facebook is not enough: the current player must be linked with that same
// Facebook id.
bool AsyncController::IsUserFBVaild() const {
    auto& fb = FacebookController::Instance();
    auto* layer = Layer::Instance();
    return fb.IsUserLoggedIn() && layer && layer->CurrentPlayer() &&
           layer->CurrentPlayer()->IsFBLinkedWith(fb.m_UserID());
}

// A popup that exists but is hidden, itself or through a parent, counts as closed.
bool AsyncController::LoginPopupOpen() const {
    return loginpopup && loginpopup->gameObject()->activeInHierarchy();
}

// ---- popups ---------------------------------------------------------------------------------------------

OKPopup* AsyncController::ShowOKPopUp(const std::string& title, const std::string& message,
                                      const std::string& okLabel, std::function<void()> callback,
                                      const std::string& subtitle, bool localise) {
    // Gives null when there is no popup controller or the activated popup has no OKPopup
    // component, so callers must check the result before using it.
    auto* popups = PopupController::Instance();
    if (!popups) return nullptr;
    // Translation covers the title and the message only; the button label and the subtitle are
    // shown as passed.
    const std::string t = localise ? LocalizationManager::GetTranslation(title) : title;
    const std::string m = localise ? LocalizationManager::GetTranslation(message) : message;
    auto* popup = popups->ActivatePopup("OkPopup", nullptr, SlideFrom::RIGHTSIDE);
    auto* ok = popup ? popup->GetComponent<OKPopup>() : nullptr;
    if (!ok) return nullptr;
    // Without a callback the button closes the popup. A caller's own callback replaces this
    // default. The lambda goes through Instance and so holds no pointer to this controller.
    if (!callback) callback = [] { Instance().DeactivatePopup(); };
    ok->SetPopUpInformation(t, m, std::move(callback), okLabel, subtitle);
    Log::Log("AsyncController popup: OkPopup \"" + t + "\" " + m);
    return ok;
}

// Passes an empty button label and subtitle, and drops the popup pointer.
void AsyncController::ShowOKPopUp(const std::string& title, const std::string& message,
                                  std::function<void()> callback, bool localise) {
    ShowOKPopUp(title, message, "", std::move(callback), "", localise);
}

// Texts are shown as passed, so callers translate them first. When no popup can be shown, neither
// callback runs.
void AsyncController::ShowYesNoPopup(const std::string& title, const std::string& message,
                                     std::function<void()> yes, std::function<void()> no) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("SimpleYesNoPopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    if (auto* q = popup ? popup->GetComponent<SimpleYesNoPopup>() : nullptr)
        q->SetPopUpInformation(title, message, std::move(yes), std::move(no), "", "");
}

void AsyncController::DeactivatePopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

// Acts on the popup kept in okpopupref, and does nothing once that popup is gone or hidden.
void AsyncController::OkPopUpLoading() {
    if (okpopupref && okpopupref->gameObject()->activeInHierarchy()) okpopupref->SetLoading(true);
}

void AsyncController::SetLoginSussesCallback(bool isNewUser) {
    const std::string subtitle = "<color=#39A782FF>" + M_Name() + "</color>";
    // A new user's message joins two translated texts with a line break, so it is translated piece
    // by piece here.
    const std::string message = isNewUser ? LocalizationManager::GetTranslation("key_great") + "\n" +
                                                LocalizationManager::GetTranslation("key_nowletsgetgoing")
                                          : LocalizationManager::GetTranslation("key_welcomeback");
    // The message is already translated, hence localise is false; a second lookup would treat the
    // finished sentence as a key. The popup is kept for OkPopUpLoading, and the null callback
    // selects the default that closes it.
    okpopupref = ShowOKPopUp("", message, LocalizationManager::GetTranslation("key_proceed"), nullptr,
                             subtitle, false);
}

namespace {
// Underscore and hyphen are listed; space, comma, full stop and apostrophe are not. Every entry is
// plain ASCII and appears once, so bytes of accented or non-Latin UTF-8 letters never match, and
// SpecialCharacterCount counts no character twice.
constexpr std::string_view kListedCharacters = "~`!@#$%^&*()_-+=][{};:\"\\|?/><";
}

bool AsyncController::IsSpecialCharacterExists(const std::string& name) {
    return name.find_first_of(kListedCharacters) != std::string::npos;
}

// Counts how many different listed characters occur, not how often: "a__b-" gives 2, one for the
// underscore and one for the hyphen.
int AsyncController::SpecialCharacterCount(const std::string& name) {
    int count = 0;
    for (char c : kListedCharacters) count += name.find(c) != std::string::npos;
    return count;
}
