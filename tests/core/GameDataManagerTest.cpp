/*
 * Tests the player settings and progress held by GameDataManager: defaults from an empty store,
 * saving and loading, perk values taken from game variables, play time and the quality level. A
 * test may save through one manager and load through another, since both work on the same
 * PlayerPrefs store. The fixture empties that store before each test and drops the game variables
 * afterwards, because both outlive a single manager.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/persistence/DataSaveUtility.h"
#include "core/state/GameDataManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "plugins/PluginsManager.h"
#include "rendering/QualityCheck.h"
#include "support/EngineTest.h"

namespace {

class GameDataManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
    }
    // Game variables are set through a static call, so perk values would leak into later tests if
    // they were not cleared here.
    void TearDown() override {
        PluginsManager::SetGameVariables({});
        testsupport::EngineTest::TearDown();
    }
};

TEST_F(GameDataManagerTest, AFreshStoreLoadsTheDefaults) {
    GameDataManager data;
    data.LoadData();
    EXPECT_TRUE(data.MusicEnabled());
    EXPECT_TRUE(data.SfxEnabled());
    EXPECT_FALSE(data.SFXMute());
    EXPECT_FALSE(data.NotificationEnabled());
    EXPECT_EQ(data.QualitySetting(), 2);
    EXPECT_EQ(data.DragSensitivity(), 2);
    EXPECT_EQ(data.FireBtnPlacement(), 1);
    EXPECT_FLOAT_EQ(data.ResolutionScale(), 1.0f);
    EXPECT_EQ(data.SingleEnergyCost().m_premiumCurrency, 8);
    EXPECT_EQ(data.PackEnergyCost().m_premiumCurrency, 20);
    EXPECT_EQ(data.PackEnergyCost().m_grindCurrency + data.PackEnergyCost().m_intelCurrency, 0);
}

TEST_F(GameDataManagerTest, SavedValuesLoadBackAndKeysWithATrailingBlankAreExact) {
    GameDataManager saved;
    saved.SetSfxEnabled(false);
    saved.SetQualitySetting(3);
    saved.SetResolutionScale(0.7f);
    saved.SetMapScreenVisits(2);
    saved.SetFBRewardClaimed(true);
    saved.SaveData();
    // Switching effects off is stored as volume 0, which the second manager reports below as
    // SFXMute.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFX_VOL", -1), 0);
    // The trailing blank is part of the key. Trimming it would make values that were already saved
    // impossible to find.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("TWITTERREWARD "));

    // The same names without their trailing blank are different keys.
    for (const char* key : {"TWITTERREWARD", "NEWTIERUNLOCKED", "TIER1UNLOCKEDPOPUP"})
        engine::PlayerPrefs::SetInt(key, 1);
    GameDataManager loaded;
    loaded.LoadData();
    EXPECT_TRUE(loaded.SFXMute());
    EXPECT_EQ(loaded.QualitySetting(), 3);
    EXPECT_FLOAT_EQ(loaded.ResolutionScale(), 0.7f);
    EXPECT_EQ(loaded.MapScreenVisits(), 2);
    EXPECT_TRUE(loaded.FBRewardClaimed());
    EXPECT_FALSE(loaded.TwitterRewardClaimed());
    EXPECT_FALSE(loaded.NewTierUnlocked());
    EXPECT_FALSE(loaded.Tier1UnlockedPopUp());
}

TEST_F(GameDataManagerTest, PerkValuesComeFromGameVariablesOverDefaults) {
    using CT = TypeInfoScript::ConsumableType;
    struct Case {
        const char* stored;  // nullptr: variable missing
        float expected;
    };
    // Only a positive number overrides the default 0.5. Blanks around it are accepted, as " 1.5 "
    // gives 1.5, while -1, 0, letters and empty text fall back.
    for (const Case& c : {Case{"0.75", 0.75f}, Case{" 1.5 ", 1.5f}, Case{"-1", 0.5f}, Case{"0", 0.5f},
                          Case{"abc", 0.5f}, Case{"", 0.5f}, Case{nullptr, 0.5f}}) {
        std::map<std::string, std::string> vars;
        // A null entry leaves the variable out altogether, which is a different case from one that
        // is present but empty.
        if (c.stored) vars["Perk_CannonRof"] = c.stored;
        PluginsManager::SetGameVariables(vars);
        // A new manager for each case, so nothing read for an earlier one can linger.
        EXPECT_FLOAT_EQ(GameDataManager().GetPerkValue(CT::HA_RAPIDCANNON), c.expected)
            << (c.stored ? c.stored : "missing");
    }
    PluginsManager::SetGameVariables({});
    GameDataManager data;
    // With no variables set, each perk type falls back to its own built-in value, which for the
    // air strike is 0.
    EXPECT_FLOAT_EQ(data.GetPerkValue(CT::LA_MGDAMAGE), 4.0f);
    EXPECT_FLOAT_EQ(data.GetPerkValue(CT::LA_ROCKETDAMAGE), 4.0f);
    EXPECT_FLOAT_EQ(data.GetPerkValue(CT::HA_MISSILEDAMAGE), 2.0f);
    EXPECT_FLOAT_EQ(data.GetPerkValue(CT::HA_AIRSTRIKE), 0.0f);
}

TEST_F(GameDataManagerTest, TotalTimeCountsEachStretchOfEngineTimeOnce) {
    GameDataManager data;
    // 60 frames of 0.05 s make 3 s, and the 20 further down add 1 s for a total of 4. Adding the
    // whole elapsed time at each call would count the first stretch again. The tolerance of 0.06
    // allows for about one frame.
    Frames(60, 0.05);  // 3 s of engine time
    data.UpdateTotalTime();
    data.UpdateTotalTime();  // same frame: nothing more
    EXPECT_NEAR(data.TotalTimePlayed(), 3.0f, 0.06f);
    Frames(20, 0.05);
    data.UpdateTotalTime();
    EXPECT_NEAR(data.TotalTimePlayed(), 4.0f, 0.06f);
}

TEST_F(GameDataManagerTest, StoredQualitySettingIsAppliedOnlyWhenStored) {
    GameDataManager data;
    // With nothing stored, the call reports false. Despite its name it does more than ask: once a
    // value exists, it also applies it.
    EXPECT_FALSE(data.LoadedSavedQualitySettings());
    data.SetQualitySetting(1);
    data.SaveData();
    EXPECT_TRUE(data.LoadedSavedQualitySettings());
    // One stored value drives three settings on different scales: 1 gives the game's quality 1, a
    // shader detail limit of 200 and engine level 0.
    EXPECT_EQ(QualityCheck::CurrentQuality, 1);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
