#pragma once
#include <functional>
#include <memory>

namespace engine {
class GameObject;
}
class PVPLeagueData;

/// The league banner of the PvP screens, filled from the account controller's current league data. The
/// banner's own component sets this once it exists; unset, the screens leave the banner as the scene has it.
struct PVPLeagueBanner {
    static inline std::function<void(engine::GameObject* banner,
                                     const std::shared_ptr<PVPLeagueData>& league)>
        SetValues;
    static void Fill(engine::GameObject* banner, const std::shared_ptr<PVPLeagueData>& league) {
        if (banner && SetValues) SetValues(banner, league);
    }
};
