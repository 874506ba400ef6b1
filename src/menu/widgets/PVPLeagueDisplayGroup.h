#pragma once
#include <memory>
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PVPLeagueData;

/// The small league banner of the home, tier list, find-match, result and league screens.
class PVPLeagueDisplayGroup {
public:
    static constexpr const char* EventEnds = "Event Ends";

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> eventtypeTxt;
    engine::Ref<engine::Text> timer;
    /// Restarted when the banner is filled.
    engine::Ref<engine::TweenAnimation> animation;

    static auto ContentFields() {
        using G = PVPLeagueDisplayGroup;
        return std::make_tuple(std::pair{"container", &G::container}, std::pair{"icon", &G::icon},
                               std::pair{"eventtypeTxt", &G::eventtypeTxt}, std::pair{"timer", &G::timer},
                               std::pair{"animation", &G::animation});
    }

    /// Hidden without league data or while the player may not see leagues.
    void SetValues(const std::shared_ptr<PVPLeagueData>& leaguedata);
    /// The time left once a second until it has shown "Event Ends"; run on the screen showing the banner.
    engine::Routine SetTimer(std::shared_ptr<PVPLeagueData> leaguedata);
    /// Fills the banner and runs its countdown on `host` when the account controller holds a league, and
    /// says so; otherwise does it once the running league arrives (one wait at a time, after the callbacks
    /// set before it), as long as `host` exists.
    bool ShowWhenLeagueArrives(engine::Behaviour* host);

private:
    bool m_waitingForLeague = false;
};
