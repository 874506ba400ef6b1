#pragma once
#include <memory>

#include "core/persistence/CurrentProfile.h"
#include "engine/Engine.h"
#include "menu/services/UIManager.h"

class PlayerProfile;
class VavaverOrizurUdaravOvuvuri;

/// What the PvP menu and the opponent search reach of the game state and the menu services; each is
/// empty when its holder does not exist.
namespace pvpmenu {

inline std::shared_ptr<PlayerProfile> Profile() {
    return CurrentProfile::Get();
}

VavaverOrizurUdaravOvuvuri* Energy();

inline UIManager* UI() {
    return engine::FindObjectOfType<UIManager>(true);
}

}  // namespace pvpmenu
