/*
 * Loads each listed scene additively on waking, in list order, leaving the current scene in place.
 */
#include "core/state/SceneLoaderScript.h"

void SceneLoaderScript::Awake() {
    for (const auto& scene : m_AdditiveSceneList)
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
}

ENGINE_COMPONENT(SceneLoaderScript) {
    type.Field("m_AdditiveSceneList", &SceneLoaderScript::m_AdditiveSceneList);
}
