/*
 * Frees memory while the loading scene is up, then hands control to the loading screen. Awake
 * settles the name of the target scene and starts a coroutine. The coroutine unloads unused
 * assets, then unloads held textures whose names match a list picked by that target. BeginLoading
 * is called last, so the next scene does not start loading until the sweep is over.
 */
#include "core/state/MemoryManager.h"

#include "core/state/LoadingScreen.h"
#include "engine/content/HeldResources.h"
#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "engine/rendering/Texture.h"

void MemoryManager::Awake() {
    // The loading screen wins when both references are set. With neither set and an empty name,
    // the texture sweep is skipped.
    if (m_loadingScreenRef)
        m_levelToLoad = m_loadingScreenRef->levelToLoad;
    else if (m_TierwiseAssetbundleManagerRef)
        m_levelToLoad = "TierWiseAssetBundle";  // the scene's own name; lookups are case-sensitive
    // The coroutine picks its texture list by m_levelToLoad, so the name has to be settled before
    // this call.
    StartCoroutine(removeUnusedAssets());
}

engine::Routine MemoryManager::removeUnusedAssets() {
    auto unload = engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitFor(unload);
    co_await engine::WaitForEndOfFrame{};
    engine::Debug::LogError("mm scene to load1=" + m_levelToLoad);
    if (!m_levelToLoad.empty()) {
        extraTextureList.clear();
        // Each list names textures of the side being left: going to MainUI drops the HUD atlases,
        // while any other target, "TierWiseAssetBundle" included, drops the menu ones.
        if (m_levelToLoad == "MainUI")
            extraTextureList = {"SpriteAtlasTexture-hud", "SpriteAtlasTexture-healthcracks",
                                "SpriteAtlasTexture-weapon_reticule", "SpriteAtlasTexture-newHUD"};
        else
            extraTextureList = {"SpriteAtlasTexture-HangarUI",      "SpriteAtlasTexture-HeaderUI",
                                "SpriteAtlasTexture-IAPStore",      "SpriteAtlasTexture-Icons",
                                "SpriteAtlasTexture-MapScreen",     "SpriteAtlasTexture-StoreSprite",
                                "SpriteAtlasTexture-WeaponSprites", "SpriteAtlasTexture-GlobalNav",
                                "SpriteAtlasTexture-playerbase",    "SpriteAtlasTexture-PVPMatchmaking",
                                "SpriteAtlasTexture-StoreDefault",  "home_bg"};
        RemoveUnusedTextures(extraTextureList);
    }
    co_await engine::WaitForEndOfFrame{};
    // The headless engine has no collector to run; the frame still passes as on a device.
    co_await engine::WaitForEndOfFrame{};
    if (m_loadingScreenRef) m_loadingScreenRef->BeginLoading();
}

void MemoryManager::RemoveUnusedTextures(const std::vector<std::string>& list) {
    for (auto* texture : engine::HeldResources<engine::Texture>()) {
        if (!CheckToRemove(texture->name(), list)) continue;
        if (engine::Application::isDebugBuild())
            engine::Debug::LogWarning("----------->  Removing unused Texture : " + texture->name());
        // The warning above reads the texture's name, so it has to come before the unload.
        engine::Resources::UnloadAsset(texture);
    }
}

// An empty list matches nothing, but an empty fragment would match every name, because find
// returns 0 for it. "SpriteAtlasTexture-Icons" matches "SpriteAtlasTexture-Icons-2" but not
// "SpriteAtlasTexture-icons".
bool MemoryManager::CheckToRemove(const std::string& objname, const std::vector<std::string>& list) {
    for (const auto& fragment : list)
        if (objname.find(fragment) != std::string::npos) return true;
    return false;
}

ENGINE_COMPONENT(MemoryManager) {
    type.Field("m_loadingScreenRef", &MemoryManager::m_loadingScreenRef)
        .Field("m_TierwiseAssetbundleManagerRef", &MemoryManager::m_TierwiseAssetbundleManagerRef)
        .Field("extraTextureList", &MemoryManager::extraTextureList);
}
