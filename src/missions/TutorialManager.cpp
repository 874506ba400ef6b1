#include "missions/TutorialManager.h"

#include <algorithm>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LoadingScreen.h"

void TutorialManager::Awake() {
    DontDestroyOnLoad(gameObject());
    SingletonManager<TutorialManager>::Awake();
}

void TutorialManager::LoadCurrentState(const FTUEStateHandler& saved) {
    m_currentState = saved.state;
    m_stateStartIndex = saved.stateStartindex;
    m_sceneToLoad = saved.SceneToLoad;
}

void TutorialManager::LoadFromTutorialScene() {
    const std::string scene =
        m_sectionScenes.empty() ? std::string("TutorialScene1_NEW") : m_sectionScenes.front();
    LoadingScreen::ChangeScene(scene);
}

void TutorialManager::GoToState(TutorialState state, bool) {
    m_currentState = state;
}

std::string TutorialManager::SceneForStartIndex(int startIndex) const {
    std::string scene;
    for (std::size_t i = 0; i < m_sectionStartIndices.size() && i < m_sectionScenes.size(); ++i)
        if (m_sectionStartIndices[i] <= startIndex) scene = m_sectionScenes[i];
    return scene;
}

bool TutorialManager::IncrementAndcheckTutorialSceneToLoad() {
    const std::string scene = SceneForStartIndex(m_stateStartIndex);
    if (scene.empty() || scene == engine::SceneManager::GetActiveScene().name()) return false;
    LoadingScreen::ChangeScene(scene);
    return true;
}

void TutorialManager::SetNextState() {
    const auto it = std::find(m_Steps.begin(), m_Steps.end(), m_currentState);
    if (it == m_Steps.end()) {
        m_currentState = static_cast<TutorialState>(static_cast<int>(m_currentState) + 1);
    } else if (it + 1 != m_Steps.end()) {
        m_currentState = *(it + 1);
    }
    MessageManagerScript::TutorialProgressionEvent();
}

void TutorialManager::SendKVA(const std::string& eventName, const std::string& parameter) {
    engine::Debug::Log("Tutorial analytics " + eventName + " " + parameter);
}

void TutorialManager::GoToState(TutorialState state, bool /*refreshPopup*/, bool /*store*/) {
    m_currentState = state;
    MessageManagerScript::TutorialProgressionEvent();
}

ENGINE_COMPONENT(TutorialManager) {
    type.Field("m_sectionStartIndices", &TutorialManager::m_sectionStartIndices)
        .Field("m_sectionScenes", &TutorialManager::m_sectionScenes)
        .Field("m_Steps", &TutorialManager::m_Steps);
}
