#pragma once
#include <memory>

#include "core/state/GlobalContainer.h"

class GlobalManager;
class PlayerProfile;
class WarehouseData;

namespace Global {

class GlobalAccessor {
public:
    /// The container, made first when there is none.
    static std::shared_ptr<GlobalContainer> Self();
    static void Init();
    /// Forgets the container; the next Self makes a new one.
    static void Clean();

private:
    static std::shared_ptr<GlobalContainer> container;
};

/// The game state of the run: nullptr before it is created or once it is destroyed.
GlobalManager* GM();
/// The player's profile: empty while there is no game state or it holds no profile yet.
std::shared_ptr<PlayerProfile> Profile();
/// The game's catalogue: nullptr while there is no game state or it holds no catalogue yet.
WarehouseData* Warehouse();

}  // namespace Global
