/*
 * Shows the leaderboard of the currently selected league, reusing the base panel's loading and
 * filling steps. Enabling installs a callback in the account controller, requests the scores from
 * the league data and starts a one-second refresh of the remaining time; disabling undoes the
 * callback and the refresh. An answer reaches ShowScores only if its tag equals the id of the
 * league selected at that moment.
 */
#include "pvp_screens/PVPLeagueLeaderBoardScreen.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/stringExtension.h"
#include "engagement/KVAEvent.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"

ENGINE_COMPONENT(PVPLeagueLeaderBoardScreen) {
    type.Base<LeaderboardPanel>();
    // Registered because InvokeRepeating and CancelInvoke find the method by this string.
    type.Method("StartTimeUpdate", &PVPLeagueLeaderBoardScreen::StartTimeUpdate);
    type.Method("Share_LeagueLeaderBoardData", &PVPLeagueLeaderBoardScreen::Share_LeagueLeaderBoardData);
}

BINDABLE_TYPE(PVPLeagueLeaderBoardScreen) {
    type.Base<LeaderboardPanel>()
        .Field("title", &PVPLeagueLeaderBoardScreen::title)
        .Field("subTitle", &PVPLeagueLeaderBoardScreen::subTitle)
        .Field("timeRemainingStr", &PVPLeagueLeaderBoardScreen::timeRemainingStr);
}

namespace {
std::shared_ptr<PVPLeagueData> Current() {
    return AsyncController::Instance().currentleaguedata;
}
}  // namespace

void PVPLeagueLeaderBoardScreen::OnEnable() {
    BeginLoading();
    // Called directly as well, because the repeating call first fires after one second and the old
    // text would stay until then.
    StartTimeUpdate();
    InvokeRepeating("StartTimeUpdate", 1.0f, 1.0f);
    auto data = Current();
    auto& controller = AsyncController::Instance();
    // Installed before the request below, so even an immediate answer finds it. It holds an engine
    // reference instead of a bare this, which lets it notice that the screen is gone.
    controller.LeaderboardCallback = [self = engine::Ref<PVPLeagueLeaderBoardScreen>(this)](
                                         const std::shared_ptr<KV_Async::KV_GameScores>& scores,
                                         const std::string& tag) {
        if (auto* screen = self.get()) screen->OnLeagueScores(scores, tag);
    };
    // Without league data no request is sent: the loading state stays, and the time line shows the
    // translated end text.
    if (!data) return;
    data->GetTopNearleaderboard(10, 5, 5);
    title = data->GetEventName();
    leagueImage = data->customConfigdata.GetLeagueSprite();
    subTitle = data->customConfigdata.GetLeagueTypeName();
    PVPLeagueData::SendLeagueKVA("Leaders");
}

void PVPLeagueLeaderBoardScreen::OnDisable() {
    CancelInvoke("StartTimeUpdate");
    // The controller has a single callback slot, so it is emptied here and a late answer is not
    // delivered to a disabled screen.
    AsyncController::Instance().LeaderboardCallback = nullptr;
}

void PVPLeagueLeaderBoardScreen::StartTimeUpdate() {
    auto data = Current();
    const auto* league = data ? data->currentSelectedleague.get() : nullptr;
    // Missing data, no selected league and an expired league all lead to 0 or less, and so to the
    // same event-end text.
    const double left = league ? league->timeRemaining : 0;
    timeRemainingStr =
        left > 0 ? stringExtension::ToTime(left) : LocalizationManager::GetTranslation("Key_Event_End");
}

void PVPLeagueLeaderBoardScreen::OnLeagueScores(const std::shared_ptr<KV_Async::KV_GameScores>& scores,
                                                const std::string& tag) {
    auto data = Current();
    // The selected league can change while a request is under way; comparing the tag keeps the
    // older league's rows off this board.
    if (!data || !data->currentSelectedleague || tag != data->currentSelectedleague->id) return;
    ShowScores(scores);
}

void PVPLeagueLeaderBoardScreen::OnSocialShareComplete(const std::string& callbackText) {
    KVUtils::Diagnostics::Debug::Log("PVPLeagueLeaderBoardScreen: share " + callbackText);
    // An empty result is logged but sends no analytics event.
    if (callbackText.empty()) return;
    KVAEvent e;
    e.EventName = "PVP_leaderboard_Native_Share";
    e.Param_0 = callbackText;
    e.SendEvent();
}
