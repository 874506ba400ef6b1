/*
 * Runs scene changes from request to arrival against a small set of scenes, sprites and tips
 * written by the fixture. A change stores its target in the preferences and loads the "loading"
 * scene, where the memory manager picks the target up, drops textures the target does not need and
 * loads it. Meanwhile the tips handler fills its texts and picture from the selected mission.
 * Tests stop after one or two frames to inspect the loading scene, or run nine to reach the
 * target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/persistence/CurrencyHolder.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "core/state/LoadingTipsHandler.h"
#include "core/state/MemoryManager.h"
#include "engine/content/HeldResources.h"
#include "engine/content/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Texture.h"
#include "missions/MissionData.h"
#include "support/EngineTest.h"

namespace {

class LoadingScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The target travels through the preferences, so one stored by an earlier test would
        // defeat the empty-target case.
        engine::PlayerPrefs::DeleteAll();
        // The components refer to each other by object path, such as "/L/Tips/Tip"; renaming an
        // object here means changing the references to it as well.
        WriteContent("scenes/loading.json", R"({"objects":[{"name":"L","components":[
            {"type":"LoadingScreen","m_loadingTipsHandler":{"ref":"/L/Tips"}},
            {"type":"MemoryManager","m_loadingScreenRef":{"ref":"/L","component":"LoadingScreen"}}],
            "children":[{"name":"Tips","components":[{"type":"LoadingTipsHandler","m_loadingData":{"asset":"Tips"},
              "m_tipSection":{"ref":"/L/Tips/Tip","component":"Text"},
              "m_headingSection":{"ref":"/L/Tips/Heading","component":"Text"},
              "m_loadingImageRef":{"ref":"/L/Tips/Picture","component":"Image"}}],
             "children":[{"name":"Tip","components":[{"type":"Text"}]},{"name":"Heading","components":[{"type":"Text"}]},
               {"name":"Picture","components":[{"type":"Image"}]}]}]}]})");
        // Only these two pictures exist. The tips below also name "ann" and "tut", and the
        // tutorial test relies on "tut" being absent.
        for (const char* p : {"menu", "game_loading"})
            WriteContent(std::string("Resources/UIIcons/LoadingScreens/") + p + ".json",
                         R"({"type":"Sprite","rect":[0,0,64,32]})");
        for (const char* s : {"MainUI", "Mission1", "TutorialScene2"})
            WriteContent(std::string("scenes/") + s + ".json", R"({"objects":[{"name":"Root"}]})");
        // One entry for the menu, one chosen by mission type and one that also names its mission
        // key. The tests tell them apart by the suffix of the tip and heading.
        WriteContent("Resources/Tips.json", R"({"type":"LoadingTipsData","m_loadingImages":[
            {"m_missionType":999,"m_loadingImageName":"menu","m_loadingTip":"tip_menu","m_heading":"head_menu"},
            {"m_missionType":3,"m_loadingImageName":"ann","m_loadingTip":"tip_ann","m_heading":"head_ann"},
            {"m_missionType":0,"m_loadingImageName":"tut","m_loadingTip":"tip_tut","m_missionKey":"TutorialScene2","m_heading":"head_tut"}]})");
        engine::SceneManager::sceneLoaded.Subscribe(this, &LoadingScreenTest::Loaded);
    }
    void TearDown() override {
        // The event holds a pointer to this fixture, which is destroyed after the test, so it has
        // to let go before then.
        engine::SceneManager::sceneLoaded.Unsubscribe(this, &LoadingScreenTest::Loaded);
        testsupport::EngineTest::TearDown();
    }
    void Loaded(engine::Scene s, engine::LoadSceneMode) { scenes.push_back(s.name()); }
    // Looks the handler up afresh because it belongs to the loading scene; use it only while that
    // scene is up, before the target replaces it.
    LoadingTipsHandler* Tips() { return engine::FindObjectOfType<LoadingTipsHandler>(); }

    std::vector<std::string> scenes;
};

TEST_F(LoadingScreenTest, ASceneChangeStoresItsTargetAndPassesThroughLoading) {
    LoadingScreen::ChangeScene("Mission1");
    // One frame is enough for the loading scene to arrive and its memory manager to read the
    // stored target, but not for the target scene to load.
    Frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad"), "Mission1");
    ASSERT_EQ(scenes, (std::vector<std::string>{"loading"}));
    EXPECT_EQ(engine::FindObjectOfType<MemoryManager>()->m_levelToLoad, "Mission1");
    Frames(8);
    EXPECT_EQ(scenes, (std::vector<std::string>{"loading", "Mission1"}));
    EXPECT_FALSE(LoadingScreen::IsLoading);
}

TEST_F(LoadingScreenTest, AnEmptyTargetFallsBackToTheMenu) {
    // Goes to the loading scene directly, bypassing ChangeScene, so no target has been stored.
    engine::SceneManager::LoadScene("loading");
    Frames(9);
    EXPECT_EQ(scenes, (std::vector<std::string>{"loading", "MainUI"}));
    EXPECT_TRUE(Logged("no target scene"));
}

TEST_F(LoadingScreenTest, TheMenuTargetUsesTheEntriesOfNoMissionType) {
    LoadingScreen::ChangeScene("MainUI");
    Frames(2);
    auto* tips = Tips();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->m_tipSection && tips->m_headingSection && tips->m_loadingImageRef);
    EXPECT_EQ(tips->m_tipSection->text(), "tip_menu");
    EXPECT_EQ(tips->m_headingSection->text(), "head_menu");
    ASSERT_TRUE(tips->m_loadingImageRef->sprite);
    EXPECT_EQ(tips->m_loadingImageRef->sprite->name(), "menu");
}

TEST_F(LoadingScreenTest, ATutorialTargetSelectsItsOwnMissionRecordBeforeTheTips) {
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    // The manager must outlive the switch to the loading scene, where its selected mission is read
    // and, for a tutorial, set.
    engine::Object::DontDestroyOnLoad(gm->gameObject());
    LoadingScreen::ChangeScene("TutorialScene2");
    Frames(2);
    // The test never selects a mission, so a record here can only come from the scene change
    // itself. It must be in place before the tips are chosen by its key.
    ASSERT_TRUE(gm->m_CurrentSelectedMission);
    EXPECT_EQ(gm->m_CurrentSelectedMission->m_key, "TutorialScene2");
    EXPECT_EQ(*gm->m_CurrentSelectedMission->m_missionReward->m_currencyReward, CurrencyHolder(250, 0, 0));
    EXPECT_EQ(Tips()->m_tipSection->text(), "tip_tut");
    EXPECT_EQ(Tips()->m_headingSection->text(), "head_tut");
    // The entry was found, so its picture's path is kept although nothing loads from it. The
    // default picture does not step in; that is for missions with no entry, as in the next test.
    EXPECT_EQ(Tips()->m_loadingImagePath, "UIIcons/LoadingScreens/tut");
    EXPECT_FALSE(Tips()->m_loadingImageRef->sprite) << "a missing picture shows none";
    EXPECT_TRUE(Logged("no picture UIIcons/LoadingScreens/tut"));
}

TEST_F(LoadingScreenTest, AMissionWithoutEntriesShowsTheDefaultPicture) {
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    engine::Object::DontDestroyOnLoad(gm->gameObject());
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission->m_key = "Mission1";
    // No entry in the tips matches this type, so both texts stay empty and the picture falls back
    // to "game_loading".
    gm->m_CurrentSelectedMission->m_missionType = eMissionType::Escort;
    LoadingScreen::ChangeScene("Mission1");
    Frames(1);
    EXPECT_EQ(Tips()->m_tipSection->text(), "");
    EXPECT_EQ(Tips()->m_headingSection->text(), "");
    ASSERT_TRUE(Tips()->m_loadingImageRef->sprite);
    EXPECT_EQ(Tips()->m_loadingImageRef->sprite->name(), "game_loading");
}

TEST_F(LoadingScreenTest, GoingThroughLoadingUnloadsTheOtherSidesTextures) {
    // The menu's atlases go when a level loads and the level's when the menu does; other pictures stay.
    const std::vector<std::string> names{"SpriteAtlasTexture-HangarUI-1", "home_bg", "SpriteAtlasTexture-hud",
                                         "SpriteAtlasTexture-newHUD (Group 2)", "Crate"};
    for (const auto& n : names)
        WriteContent("Resources/Tex/" + n + ".json", R"({"type":"Texture2D","width":4})");
    struct Case {
        const char* target;
        std::vector<std::string> kept;
    };
    for (const Case& c :
         {Case{"Mission1", {"Crate", "SpriteAtlasTexture-hud", "SpriteAtlasTexture-newHUD (Group 2)"}},
          Case{"MainUI", {"Crate", "SpriteAtlasTexture-HangarUI-1", "home_bg"}}}) {
        SCOPED_TRACE(c.target);
        // Loaded anew for each target, since the first round has already dropped the menu's
        // textures that the second expects to keep.
        for (const auto& n : names) ASSERT_NE(engine::Resources::Load<engine::Texture>("Tex/" + n), nullptr);
        LoadingScreen::ChangeScene(c.target);
        Frames(9);
        ASSERT_EQ(scenes.back(), c.target);
        std::vector<std::string> held;
        for (auto* t : engine::HeldResources<engine::Texture>()) held.push_back(t->name());
        // The expected lists are in byte order, where capitals come before small letters:
        // "SpriteAtlasTexture-HangarUI-1" sorts ahead of "home_bg". The comparison is exact, so a
        // texture held beyond those listed fails too.
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, c.kept);
    }
}

TEST(MemoryManagerNames, TexturesMatchByCaseSensitiveSubstring) {
    const std::vector<std::string> list{"SpriteAtlasTexture-hud", "home_bg"};
    // The list entry is looked for inside the texture's name, not the other way round, so prefixes
    // and suffixes such as "(Clone)" don't prevent a match. A very short entry would therefore
    // match many textures.
    EXPECT_TRUE(MemoryManager::CheckToRemove("xSpriteAtlasTexture-hud(Clone)", list));
    EXPECT_TRUE(MemoryManager::CheckToRemove("home_bg", list));
    EXPECT_FALSE(MemoryManager::CheckToRemove("spriteatlastexture-hud", list));
}

TEST_F(LoadingScreenTest, TheTierContentScreenTargetsItsSceneByItsExactName) {
    // Scene names are case-sensitive: the target must be spelt as the scene is.
    WriteContent("scenes/TierWiseAssetBundle.json", R"({"objects":[{"name":"Tier"},
        {"name":"M","components":[{"type":"MemoryManager","m_TierwiseAssetbundleManagerRef":{"ref":"/Tier"}}]}]})");
    // Loads within the call, so the manager's target can be checked without running a frame.
    engine::SceneManager::LoadSceneNow("TierWiseAssetBundle", engine::LoadSceneMode::Single);
    auto* mm = engine::FindObjectOfType<MemoryManager>();
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->m_levelToLoad, "TierWiseAssetBundle");
}

}  // namespace
