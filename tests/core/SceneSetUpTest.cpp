#include <gtest/gtest.h>

#include "core/state/GameManagerScript.h"
#include "core/state/TierwiseAssetbundleManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

class SceneSetUpTest : public testsupport::EngineTest {};

TEST_F(SceneSetUpTest, AListedTemplateIsMadeOnlyWhenNoObjectHasItsName) {
    WriteContent("Resources/Prefabs/Keeper.json", R"({"object":{"name":"Keeper"}})");
    WriteContent("scenes/S.json", R"({"objects":[{"name":"Keeper"},{"name":"G","components":[
        {"type":"GameManagerScript","m_TemplateList":[{"asset":"Prefabs/Keeper"}]}]}]})");
    WriteContent("scenes/T.json", R"({"objects":[{"name":"G","components":[
        {"type":"GameManagerScript","m_TemplateList":[{"asset":"Prefabs/Keeper"}]}]}]})");
    engine::SceneManager::LoadSceneNow("S", engine::LoadSceneMode::Single);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);
    engine::SceneManager::LoadSceneNow("T", engine::LoadSceneMode::Single);
    auto* made = engine::GameObject::Find("Keeper");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Keeper");
}

TEST_F(SceneSetUpTest, TheTierContentScreenGoesBackToTheMenu) {
    WriteContent("scenes/TierWiseAssetBundle.json",
                 R"({"objects":[{"name":"Screen","components":[{"type":"TierwiseAssetbundleManager"}]}]})");
    WriteContent("scenes/loading.json", R"({"objects":[{"name":"L"}]})");
    engine::PlayerPrefs::DeleteAll();
    engine::SceneManager::LoadSceneNow("TierWiseAssetBundle", engine::LoadSceneMode::Single);
    Frames(2);
    EXPECT_EQ(TierwiseAssetbundleManager::Instance()->m_loadingImageRef,
              "UIIcons/LoadingScreens/game_loading");
    Frames(70);
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad"), "MainUI");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "loading");
}

}  // namespace
