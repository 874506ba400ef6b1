#pragma once
#include <memory>

#include "core/foundations/SingletonManager.h"
#include "core/state/GameDataManager.h"

/// The game state for the whole run, reached through `SingletonManager<GlobalManager>::Get()`.
class GlobalManager : public SingletonManager<GlobalManager> {
public:
    /// The player's settings; made and loaded when the data warehouse is ready.
    std::shared_ptr<GameDataManager> m_gameData;
    int TBBActiveConsumableCount = 0;

    void Awake() override;
    /// Creates the settings when absent and keeps the game state across scene loads.
    void DataWarehouseReady();
};
