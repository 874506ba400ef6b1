/*
 * Scenes are loaded from JSON, and the tests check what their components make of that content:
 * templates instantiated, lists filled in, a screen left showing. LoadSceneNow lets a test look
 * objects up by name straight after the call, and Frames runs where the result needs updates.
 * Global settings such as the shader detail level, the resource root and the saved preferences
 * outlast a single load, so they are set before the scene that depends on them.
 */
#include <gtest/gtest.h>

#include "core/state/GameManagerScript.h"
#include "core/state/GlobalManager.h"
#include "core/state/TODLoader.h"
#include "core/state/TierwiseAssetbundleManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Shader.h"
#include "support/EngineTest.h"

namespace {

class SceneSetUpTest : public testsupport::EngineTest {};

TEST_F(SceneSetUpTest, AListedTemplateIsMadeOnlyWhenNoObjectHasItsName) {
    WriteContent("Resources/Prefabs/Keeper.json", R"({"object":{"name":"Keeper"}})");
    // This scene already has a Keeper, so the listed template must be skipped. Keeper and G make
    // two objects, and a third would be a duplicate.
    WriteContent("scenes/S.json", R"({"objects":[{"name":"Keeper"},{"name":"G","components":[
        {"type":"GameManagerScript","m_TemplateList":[{"asset":"Prefabs/Keeper"}]}]}]})");
    WriteContent("scenes/T.json", R"({"objects":[{"name":"G","components":[
        {"type":"GameManagerScript","m_TemplateList":[{"asset":"Prefabs/Keeper"}]}]}]})");
    engine::SceneManager::LoadSceneNow("S", engine::LoadSceneMode::Single);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Untagged").size(), 2u);
    // Single mode drops the previous scene and its Keeper, so the one found next has to come from
    // the template.
    engine::SceneManager::LoadSceneNow("T", engine::LoadSceneMode::Single);
    auto* made = engine::GameObject::Find("Keeper");
    ASSERT_NE(made, nullptr);
    // The made object carries the plain template name, without the "(Clone)" suffix seen on the
    // time-of-day objects below.
    EXPECT_EQ(made->name(), "Keeper");
}

TEST_F(SceneSetUpTest, TheTimeOfDaySetComesFromContentForTheDevicesDetailLevel) {
    WriteContent("Resources/TOD/Day.json", R"({"object":{"name":"Day"}})");
    WriteContent("Resources/TOD/Dusk.json", R"({"object":{"name":"Dusk"}})");
    WriteContent("scenes/S.json",
                 R"({"objects":[{"name":"Spot","position":[5,0,7]},{"name":"TOD","components":[
        {"type":"TODLoader","m_templatesToLoad":[
          {"m_sTemplatePath":"TOD/Day","m_SpawnObject":{"ref":"/Spot"},"m_eLODQuality":300},
          {"m_sTemplatePath":"TOD/Dusk","m_eLODQuality":500}]}]}]})");
    for (const int lod : {300, 500}) {
        SCOPED_TRACE(lod);
        // The detail level is set before the load so that the loader sees it when it chooses: 300
        // gives Day and 500 gives Dusk. Reloading the scene on each pass starts with a new loader,
        // so children do not add up.
        engine::Shader::SetGlobalMaximumLOD(lod);
        engine::SceneManager::LoadSceneNow("S", engine::LoadSceneMode::Single);
        auto* loader = engine::GameObject::Find("TOD")->GetComponent<TODLoader>();
        ASSERT_EQ(loader->m_templatesToLoad.size(), 2u);
        Frames(1);
        auto* tod = loader->transform();
        // Two entries are listed but a single child is expected, so the entry for the other detail
        // level must not be made.
        ASSERT_EQ(tod->childCount(), 1);
        const auto* made = tod->GetChild(0);
        EXPECT_EQ(made->name(), lod == 300 ? "Day(Clone)" : "Dusk(Clone)");
        // Day names Spot as its m_SpawnObject and takes that position, (5, 0, 7). Dusk names none
        // and ends up at the origin.
        EXPECT_EQ(made->position(), lod == 300 ? engine::Vector3(5, 0, 7) : engine::Vector3(0, 0, 0));
    }
}

TEST_F(SceneSetUpTest, ThePvpRotationComesFromContent) {
    WriteContent("scenes/S.json", R"({"objects":[{"name":"G","components":[{"type":"GlobalManager",
        "m_PVPScenes":[{"m_SceneName":"PvP_Sea","m_PVPMissionType":0},{"m_SceneName":"PvP_Coast","m_PVPMissionType":1}]}]}]})");
    engine::SceneManager::LoadSceneNow("S", engine::LoadSceneMode::Single);
    auto* gm = engine::GameObject::Find("G")->GetComponent<GlobalManager>();
    ASSERT_EQ(gm->m_PVPScenes.size(), 2u);
    EXPECT_EQ(gm->m_PVPScenes[1].m_SceneName, "PvP_Coast");
    // The mission type is written in the scene as an integer, and 1 must read back as Land.
    // Renumbering the enum would change the meaning of existing content.
    EXPECT_EQ(gm->m_PVPScenes[1].m_PVPMissionType, PVPMissionData::PVPMissionType::Land);
}

TEST_F(SceneSetUpTest, TheTierContentScreenShowsItsPictureAndStays) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    // Clearing the preferences keeps a NextLevelToLoad value saved by an earlier run from reaching
    // the last check.
    engine::PlayerPrefs::DeleteAll();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("TierWiseAssetBundle", engine::LoadSceneMode::Single));
    Frames(2);
    auto* screen = TierwiseAssetbundleManager::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->m_Loadingtext && screen->m_loadingImageRef && screen->m_ProgressObject);
    EXPECT_EQ(screen->m_Loadingtext->text(), "");
    ASSERT_TRUE(screen->m_loadingImageRef->sprite);
    EXPECT_EQ(screen->m_loadingImageRef->sprite->name(), "game_loading");
    EXPECT_FALSE(screen->m_ProgressObject->activeSelf());
    // Nothing is downloaded, and nothing takes the player away from the screen.
    Frames(600, 0.1);
    // The long run of 600 frames gives a delayed scene change time to show itself, which the two
    // frames after loading would not.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "TierWiseAssetBundle");
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad"), "");
}

}  // namespace
