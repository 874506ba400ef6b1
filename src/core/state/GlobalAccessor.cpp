/*
 * Gives short ways to shared state: a container made on first use, and lookups of the game state,
 * profile and catalogue that ask their owner on each call and keep nothing here.
 */
#include "core/state/GlobalAccessor.h"

#include "core/persistence/CurrentProfile.h"
#include "core/state/GlobalManager.h"

namespace Global {

std::shared_ptr<GlobalContainer> GlobalAccessor::container;

std::shared_ptr<GlobalContainer> GlobalAccessor::Self() {
    if (!container) Init();
    return container;
}

void GlobalAccessor::Init() {
    container = std::make_shared<GlobalContainer>();
}

void GlobalAccessor::Clean() {
    container.reset();
}

GlobalManager* GM() {
    return GlobalManager::Get();
}

std::shared_ptr<PlayerProfile> Profile() {
    return CurrentProfile::Get();
}

WarehouseData* Warehouse() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_dataWarehouse.get() : nullptr;
}

}  // namespace Global
