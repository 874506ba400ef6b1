#include "core/state/GlobalManager.h"

void GlobalManager::Awake() {
    TBBActiveConsumableCount = 5;
    SingletonManager<GlobalManager>::Awake();
}

void GlobalManager::DataWarehouseReady() {
    if (!m_gameData) {
        m_gameData = std::make_shared<GameDataManager>();
        m_gameData->LoadData();
    }
    DontDestroyOnLoad(gameObject());
}

ENGINE_COMPONENT(GlobalManager) {
    type.Method("DataWarehouseReady", &GlobalManager::DataWarehouseReady);
}
