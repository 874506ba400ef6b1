#include "missions/TutorialManager.h"

void TutorialManager::Awake() {
    DontDestroyOnLoad(gameObject());
    SingletonManager<TutorialManager>::Awake();
}

ENGINE_COMPONENT(TutorialManager) {}
