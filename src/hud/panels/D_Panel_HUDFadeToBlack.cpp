/*
 * Clears the object pool over several frames while a fade animation plays, then stores the next
 * destination in PlayerPrefs and loads the loading scene. The clearing coroutine and the animation
 * run independently, so the scene change does not wait for the pool.
 */
#include "hud/panels/D_Panel_HUDFadeToBlack.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "hud/framework/F_Animator.h"

void D_Panel_HUDFadeToBlack::Awake() {
    F_Panel::Awake();
    animator = GetComponent<F_Animator>();
    if (!animator) animator = gameObject()->AddComponent<F_Animator>();
    StartCoroutine(RemoveComponents());
}

engine::Routine D_Panel_HUDFadeToBlack::RemoveComponents() {
    auto* pool = engine::GameObject::FindWithTag("ObjectPool");
    if (!pool) co_return;
    // The pool can be destroyed during a wait, so the loop goes through this reference and tests
    // it again on each pass. With four children, indices 3, 2 and 1 go.
    engine::Ref<engine::GameObject> holder(pool);
    // The first child stays: the pool keeps its own root there.
    for (int i = pool->transform()->childCount() - 1; i >= 1; --i) {
        if (!holder) co_return;
        auto* child = holder->transform()->GetChild(i);
        if (child) engine::Object::Destroy(child->gameObject());
        co_await engine::WaitForEndOfFrame{};
    }
}

void D_Panel_HUDFadeToBlack::Update() {
    if (animator && !animator->IsAnimating()) QuitGame();
}

void D_Panel_HUDFadeToBlack::QuitGame() {
    // Both entries are written before the scene load begins.
    engine::PlayerPrefs::SetString("GoToScreen", "ResultsScreen");
    engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    engine::SceneManager::LoadScene("loading");
}

ENGINE_COMPONENT(D_Panel_HUDFadeToBlack) {
    type.Base<F_Panel>()
        .Field("animator", &D_Panel_HUDFadeToBlack::animator)
        .Method("QuitGame", &D_Panel_HUDFadeToBlack::QuitGame);
}
