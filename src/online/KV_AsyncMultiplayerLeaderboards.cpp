// The online layer's leaderboard side: the requests for a board, for the entries round the player and for
// the player's own entry, and the replies turned into leaderboard views.
#include "backend/KSException.h"
#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Text.h"
#include "pvp/KV_GameScore.h"

namespace KV_Async {

namespace {
using Board = std::shared_ptr<Kestrune::KSLeaderboard>;

// An empty board id is sent as the text "null" and never as an empty string; GetGameScores,
// GetNearByGameScores and GetMyGameScores all pass their id through here.
std::string BoardParam(const std::string& boardId) {
    return boardId.empty() ? "null" : boardId;
}
// Gives an empty string both for a null board and for a board without an id, so callers test one
// condition.
std::string IdOf(const Board& board) {
    return board && board->lb_id ? *board->lb_id : std::string();
}
// Also covers null: once this is true the board may be dereferenced without a further test.
bool HasEntries(const Board& board) {
    return board && !board->entries.empty();
}

/// A user or nearby board reply: an own entry starts a new view of the main board; the lists of the
/// current view are then replaced by the boards that hold entries.
void ReadBoards(std::shared_ptr<KV_GameScores>& view, const std::shared_ptr<Kestrune::LBEntry>& entry,
                const Board& main, const Board& second,
                std::shared_ptr<KV_GameScores::List> KV_GameScores::*list, const char* logText) {
    // Logging only; the scores are written even when the view below is kept.
    if (main)
        for (const auto& e : main->entries) KV_AsyncMultiplayer::Log(logText + KV_Text::Number(e.score));
    // Without an own entry the view before stays; with none before, an empty view of this board stands in.
    if (entry || !view) {
        // A new object, so a holder of the earlier view keeps its lists. When the view is kept
        // instead, the lists below change inside the object already handed out.
        view = std::make_shared<KV_GameScores>();
        // The main board names the view; the second board's id counts only when the main one is
        // null or has none.
        view->id = !IdOf(main).empty() ? IdOf(main) : IdOf(second);
        // -1 stands for a missing main board, which keeps it apart from a board that reports 0
        // entries.
        view->totalEntries = main ? main->total_entries : -1;
        view->PopulateYou(entry.get());
    }
    // A board without entries leaves its list alone, so a kept view can still show the earlier
    // entries for that half.
    if (HasEntries(main)) {
        view->global.reset();
        view->Populate(view->global, main.get());
    }
    if (HasEntries(second)) {
        (*view.*list).reset();
        // The pointer to member picks which list the second board fills: friends for a user board
        // reply, nearBy for a nearby reply.
        view->Populate(*view.*list, second.get());
    }
}
}  // namespace

// ---- requests -------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetGameScores(const std::string& boardId, int maximum, const std::string& tag) {
    // The login is tested first, so a call without one returns before InitialCheck sees the tag.
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    currentPlayerUser->FetchLeaderboards(Kestrune::LBType::WINS, 0, maximum, BoardParam(boardId), tag);
}

void KV_AsyncMultiplayer::GetNearByGameScores(const std::string& boardId, int topCount, int countAbove,
                                              int countBelow, const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    // Negative counts add nothing, and the 64-bit sum can't overflow for two large ints. Above 3
    // and below 2 give n = 5; above -1 and below 4 give n = 4.
    const std::int64_t n = std::int64_t{countAbove > 0 ? countAbove : 0} + (countBelow > 0 ? countBelow : 0);
    std::int64_t top = topCount, limit = 0, above = -1, below = -1;
    if (n >= 1) {
        // One more than the neighbours asked for: 3 above and 2 below make a limit of 6.
        limit = n + 1;
        above = countAbove;
        below = countBelow;
    } else if (topCount == 0) {
        // These defaults apply only when no neighbours and no top entries are asked for. With
        // topCount 20 and both counts 0, top stays 20, limit stays 0 and above and below stay -1.
        top = 10;
        limit = 5;
    }
    currentPlayerUser->FetchMyLBNearbyEntries(BoardParam(boardId), top, limit, above, below, tag);
}

// CheckForLeagueRewards calls this with a rewards tag that carries league and board id. The tag
// has to reach the reply unchanged, because the reward code splits the ids out of it again.
void KV_AsyncMultiplayer::GetMyGameScores(const std::string& boardId, const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    currentPlayerUser->FetchMyLBEntry(BoardParam(boardId), tag);
}

// ---- replies --------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::OnGlobalLBRetrievedEvent(const Board& board, const std::string& tag) {
    const std::string type = board && board->type ? Kestrune::LBTypeKey(*board->type) : std::string("None");
    Log("Global LB (type = " + type + ") fetched with " + std::to_string(board ? board->entries.size() : 0) +
        " entries tag " + tag);
    // A page without entries keeps the view before, which the event then carries.
    if (HasEntries(board)) {
        gameScores = std::make_shared<KV_GameScores>();
        if (!IdOf(board).empty()) gameScores->id = IdOf(board);
        gameScores->totalEntries = board->total_entries;
        gameScores->Populate(gameScores->global, board.get());
    }
    OnSuccess(board, tag);
    if (PlayerPresent()) OnGetGameScoresSuccessEvent.Raise(gameScores, tag);
}

void KV_AsyncMultiplayer::OnGlobalLBFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnGlobalLBFailed", e, tag, OnGetGameScoresFailureEvent);
}

void KV_AsyncMultiplayer::OnUserLBRetrievedEvent(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                                 const Board& global, const Board& friends,
                                                 const std::string& tag) {
    // The global board is the main one here and friends the second, so id and total come from the
    // global board.
    ReadBoards(gameScores, entry, global, friends, &KV_GameScores::friends,
               "\tUSER LB - Global entry score: ");
    OnSuccess(global, tag);
    if (PlayerPresent()) OnGetGameScoresSuccessEvent.Raise(gameScores, tag);
}

void KV_AsyncMultiplayer::OnUserLBFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnUserLBFailedEvent", e, tag, OnGetGameScoresFailureEvent);
}

void KV_AsyncMultiplayer::OnUserLBNearbyEntriesRetrieved(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                                         const Board& nearby, const Board& top,
                                                         const std::string& tag) {
    // The top board is passed as the main one, although nearby comes first in the parameters: it
    // fills the global list and gives the total.
    ReadBoards(gameScores, entry, top, nearby, &KV_GameScores::nearBy, "\tUSER LB - Top entry score: ");
    OnSuccess(top, tag);
    if (PlayerPresent()) OnGetNearByGameScoresSuccessEvent.Raise(gameScores, tag);
}

void KV_AsyncMultiplayer::OnUserLBNearbyEntriesFailed(const Ex& e, const std::string& tag) {
    Fail("OnUserLBNearbyEntriesFailed", e, tag, OnGetNearByGameScoresFailureEvent);
}

void KV_AsyncMultiplayer::OnUserLBEntryRetrievedEvent(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                                      const std::string& boardId, const std::string& tag) {
    if (entry) {
        gameScore = KV_GameScore::Create(entry.get());
        // The reward code matches this id against the ids of a league's boards, so the board asked
        // for replaces whatever id Create set.
        if (!boardId.empty()) gameScore->id = boardId;
    }
    OnSuccess(entry, tag);
    if (PlayerPresent()) OnGetMyGameScoreSuccessEvent.Raise(gameScore, tag);
    // Comes after gameScore is stored, which it reads, and acts only on tags that contain
    // rewardsTag.
    RewardsFromEntry(tag);
}

void KV_AsyncMultiplayer::OnUserLBEntryFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnUserLBEntryFailedEvent", e, tag, OnGetMyGameScoreFailureEvent);
    // For a rewards tag this releases the board from checkingLeagues, so a failed request doesn't
    // block later checks.
    RewardsFromEntryFailure(e, tag);
}

}  // namespace KV_Async
