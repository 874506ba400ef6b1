/*
 * Requests the game-wide scores whenever the panel is enabled and turns the answer into rows and
 * texts that the scene reads through the bindings. Enabling shows the loading state and sends the
 * request; the answer comes back through the multiplayer events, which end in ShowScores or
 * ShowFailure. ShowScores fills both lists, then the player's own line, then selects the top list
 * for display. The toggle later swaps between the two stored lists without asking the server
 * again. The protected steps are shared with a derived league screen that receives its answers by
 * another route.
 */
#include "pvp_screens/LeaderboardPanel.h"

#include <algorithm>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/binding/BindableType.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Text.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_GameScore.h"

// Ties the scene's field names to the members; a renamed string no longer matches the data saved
// under the old name.
ENGINE_COMPONENT(LeaderboardPanel) {
    type.Field("listCount", &LeaderboardPanel::listCount)
        .Field("serialColor", &LeaderboardPanel::serialColor)
        .Field("textColor", &LeaderboardPanel::textColor)
        .Field("hilightColor", &LeaderboardPanel::hilightColor)
        .Field("toggleButton", &LeaderboardPanel::toggleButton)
        .Field("userRankingCmd", &LeaderboardPanel::userRankingCmd)
        .Field("messageBoard", &LeaderboardPanel::messageBoard)
        .Field("loadingStatus", &LeaderboardPanel::loadingStatus);
    type.Method("OnToggleTopTen", &LeaderboardPanel::OnToggleTopTen);
}

// The scene's list and texts read these.
BINDABLE_TYPE(LeaderboardPanel) {
    // The bound names are looked up as text, so renaming a member here also means changing the
    // widgets that read it.
    type.Field("players", &LeaderboardPanel::players)
        .Field("playersTopTen", &LeaderboardPanel::playersTopTen)
        .Field("playersUserRanking", &LeaderboardPanel::playersUserRanking)
        .Field("userName", &LeaderboardPanel::userName)
        .Field("userScore", &LeaderboardPanel::userScore)
        .Field("userRank", &LeaderboardPanel::userRank)
        .Field("showingUserRanking", &LeaderboardPanel::showingUserRanking);
}

namespace {

using KV_Async::KV_GameScores;

using controls::Show;

/// The rows of a list, or none when the answer has no such list.
std::optional<std::vector<std::shared_ptr<Player>>> Rows(const std::shared_ptr<KV_GameScores::List>& list) {
    // A missing list and an empty one differ: nullopt makes the caller show DataError, while an
    // empty vector is a valid board without entries.
    if (!list) return std::nullopt;
    std::vector<std::shared_ptr<Player>> rows;
    for (const auto& entry : *list) {
        // A null entry is skipped, so the result can be shorter than the answer's list.
        if (!entry) continue;
        auto row = std::make_shared<Player>();
        row->name = entry->name;
        row->srNo = std::to_string(entry->rank);
        row->score = KV_Async::KV_Text::Number(entry->score);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// Subscribed from Awake to OnDestroy rather than per enable, so an answer that arrives while the
// panel is disabled still fills it. Both functions must name the same handlers, or a destroyed
// panel would stay subscribed.
void LeaderboardPanel::Awake() {
    KV_AsyncMultiplayer::OnGetNearByGameScoresSuccessEvent.Subscribe(
        this, &LeaderboardPanel::OnGetNearByGameScoresSuccessEvent);
    KV_AsyncMultiplayer::OnGetNearByGameScoresFailureEvent.Subscribe(
        this, &LeaderboardPanel::OnGetNearByGameScoresFailureEvent);
}

void LeaderboardPanel::OnDestroy() {
    KV_AsyncMultiplayer::OnGetNearByGameScoresSuccessEvent.Unsubscribe(
        this, &LeaderboardPanel::OnGetNearByGameScoresSuccessEvent);
    KV_AsyncMultiplayer::OnGetNearByGameScoresFailureEvent.Unsubscribe(
        this, &LeaderboardPanel::OnGetNearByGameScoresFailureEvent);
}

void LeaderboardPanel::OnEnable() {
    BeginLoading();
    AsyncController::Instance().GetTopNearleaderboard(listCount, 5, 5);
}

// Puts the loading text in the name line and empties score and rank, so an earlier result is not
// mistaken for the new one. The row lists are left as they were until an answer replaces them.
void LeaderboardPanel::BeginLoading() {
    Player::SetColors(serialColor, textColor, hilightColor, hilightColor);
    userName = LocalizationManager::GetTranslation("key_loading");
    userScore.clear();
    userRank.clear();
    Show(loadingStatus, true);
}

void LeaderboardPanel::OnGetNearByGameScoresSuccessEvent(const std::shared_ptr<KV_GameScores>& scores,
                                                         const std::string&) {
    ShowScores(scores);
}

void LeaderboardPanel::OnGetNearByGameScoresFailureEvent(int, const std::string&, const std::string&) {
    ShowFailure();
}

// Handles the three parts of an answer separately: a missing list leaves that list's earlier rows
// in place and does not stop the rest from being read.
void LeaderboardPanel::ShowScores(const std::shared_ptr<KV_GameScores>& scores) {
    Show(loadingStatus, false);
    if (!scores) {
        userName = DataError;
        return;
    }
    if (auto rows = Rows(scores->global))
        playersTopTen = std::move(*rows);
    else
        userName = DataError;
    if (auto rows = Rows(scores->nearBy))
        playersUserRanking = std::move(*rows);
    else
        userName = DataError;
    const auto& you = scores->you;
    // Without the player's own entry the method ends here, so the displayed list, the toggle and
    // the markers keep their state.
    if (!you) {
        userName = DataError;
        return;
    }
    userName = you->name;
    Player::userName = you->name;
    userScore = KV_Async::KV_Text::Number(you->score);
    // Ranks start at 1; zero or a negative rank is shown as "--".
    userRank = you->rank >= 1 ? std::to_string(you->rank) : "--";
    // Copies the row pointers, not the rows, so the displayed list and playersTopTen share the
    // same Player objects.
    players = playersTopTen;
    if (auto* toggle = toggleButton.get()) toggle->SetInteractable(true);
    // Runs after players is set, because the markers are chosen by searching that list.
    Initialize();
}

void LeaderboardPanel::ShowFailure() {
    Show(loadingStatus, false);
    userName = RequestError;
}

// Sets showingUserRanking from the rows themselves: it becomes true when one of them is the
// player's, and exactly one of the two markers is then shown.
void LeaderboardPanel::Initialize() {
    showingUserRanking =
        std::any_of(players.begin(), players.end(), [](const auto& p) { return p && p->isPlayer(); });
    Show(messageBoard, showingUserRanking);
    Show(userRankingCmd, !showingUserRanking);
}

void LeaderboardPanel::OnToggleTopTen() {
    // Flipped first, so the new value of the flag picks the list on the next line.
    showingUserRanking = !showingUserRanking;
    players = showingUserRanking ? playersUserRanking : playersTopTen;
}
