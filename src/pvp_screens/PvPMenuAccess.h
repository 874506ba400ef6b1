#pragma once
#include <memory>

#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "menu/services/UIManager.h"

class PlayerProfile;
class VavaverOrizurUdaravOvuvuri;

/// What the PvP menu and the opponent search reach of the game state and the menu services; each is
/// empty when its holder does not exist.
namespace pvpmenu {

using Global::Profile;

inline VavaverOrizurUdaravOvuvuri* Energy() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->EnergySystem() : nullptr;
}

inline UIManager* UI() {
    return engine::FindObjectOfType<UIManager>(true);
}

}  // namespace pvpmenu
