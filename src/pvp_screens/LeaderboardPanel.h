#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "pvp_screens/Player.h"

namespace KV_Async {
class KV_GameScores;
}

/// The game-wide PvP leaderboard: the top entries and those around the player, with the player's own
/// line and a toggle between the two lists. The scene's list widgets show what it fills.
class LeaderboardPanel : public engine::Behaviour {
public:
    static constexpr const char* DataError = "Data Error...";
    static constexpr const char* RequestError = "Error...";

    /// Top entries asked for.
    int listCount = 10;
    /// The list shown (shared rows, so the scene's list knows a row it already shows).
    std::vector<std::shared_ptr<Player>> players;
    std::vector<std::shared_ptr<Player>> playersTopTen;
    std::vector<std::shared_ptr<Player>> playersUserRanking;
    std::string userName, userScore, userRank;
    engine::Color serialColor = engine::Color::white();
    engine::Color textColor = engine::Color::white();
    engine::Color hilightColor = engine::Color::white();
    engine::Ref<engine::Button> toggleButton;
    /// Shown when the player's row is absent from the list shown.
    engine::Ref<engine::GameObject> userRankingCmd;
    /// Shown when the player's row is in the list shown.
    engine::Ref<engine::GameObject> messageBoard;
    engine::Ref<engine::GameObject> loadingStatus;
    bool showingUserRanking = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnToggleTopTen();
    /// Shows one marker by whether the player's row is in the list shown.
    void Initialize();
    void OnGetNearByGameScoresSuccessEvent(const std::shared_ptr<KV_Async::KV_GameScores>& scores,
                                           const std::string& tag);
    void OnGetNearByGameScoresFailureEvent(int error, const std::string& code, const std::string& tag);

protected:
    /// Row colours, the loading line and the marker.
    void BeginLoading();
    /// Fills the lists and the player's line from an answer.
    void ShowScores(const std::shared_ptr<KV_Async::KV_GameScores>& scores);
    void ShowFailure();
};
