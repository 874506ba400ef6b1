#pragma once
#include <memory>
#include <string>

#include "engine/rendering/Sprite.h"
#include "pvp_screens/LeaderboardPanel.h"

/// The current league's leaderboard: the panel's lists for the league's first board, with the league's
/// name, tier and time left. Answers tagged for another league are ignored.
class PVPLeagueLeaderBoardScreen : public LeaderboardPanel {
public:
    std::string title;
    std::string subTitle;
    engine::Ref<engine::Sprite> leagueImage;
    std::string timeRemainingStr = "00:00:00";

    bool hasLeagueImage() const { return static_cast<bool>(leagueImage); }

    // The answers come through the account controller, not the layer's events.
    void Awake() override {}
    void OnDestroy() override {}
    void OnEnable() override;
    void OnDisable() override;

    /// Run every second by name.
    void StartTimeUpdate();
    void Share_LeagueLeaderBoardData() {}
    void OnSocialShareComplete(const std::string& callbackText);
    void OnLeagueScores(const std::shared_ptr<KV_Async::KV_GameScores>& scores, const std::string& tag);
};
