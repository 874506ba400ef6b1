/*
 * Loads the menu scene, opens the base screen and checks which view it selects for a given
 * profile, tutorial and popup state. A test writes the profile records before LoadMenu(), so that
 * the screen builds from them, then acts through Base() and reads back the screen, the scene
 * objects, the tutorial or the saved records. The tests that load the menu in a loop share one
 * profile across their passes, so each pass ends by resetting the world and dropping the timers.
 */
#include <string>

#include "BaseScreenFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "pvp_screens/UserCurrentTierData.h"

using basetest::BaseScreenTest;

namespace {

// Gives the first match, or nullptr when no object has the name. The search has to reach inactive
// objects too, because the tests read activeSelf() as false on objects found this way.
engine::GameObject* Named(const std::string& name) {
    for (auto* o : engine::GameObject::AllInScenes(true))
        if (o->name() == name) return o;
    return nullptr;
}

}  // namespace

class PlayerBaseScreenTest : public BaseScreenTest {
protected:
    // Writes the profile that counts as fully upgraded within a tier: for tier 3 the carrier gets
    // level 2 and the key "CarrierUp_3_2". Both callers run it before LoadMenu().
    void AllPartsAtTop(int tier) {
        const std::string t = std::to_string(tier);
        for (auto [record, key] : {std::pair{profile->m_carrierUpgrade, "CarrierUp_"},
                                   std::pair{profile->m_shieldUpgradeData, "ShieldUp_"},
                                   std::pair{profile->m_destroyerUpgrade, "DestroyerUp_"},
                                   std::pair{profile->m_economyUpgrade, "EconomyUp_"}}) {
            // The pair holds a copy of the shared pointer, not of the record, so these writes
            // reach the profile.
            record->m_upgradeLevel = 2;
            record->m_upgradeKey = key + t + "_2";
        }
        // The tier index is set on the carrier's record alone; the other three carry the tier just
        // in their keys.
        profile->m_carrierUpgrade->m_tierIndex = tier;
    }
};

TEST_F(PlayerBaseScreenTest, AViewSetBeforeTheFirstFrameSurvivesTheFirstBuildOnlyForTheEconomy) {
    // The first value is requested before the first frame, the second is expected after the build:
    // ECONOMY stays, while SHIELD is replaced by CARRIER.
    for (auto [before, after] : {std::pair{BASECURRENTUPGRADE::ECONOMY, BASECURRENTUPGRADE::ECONOMY},
                                 std::pair{BASECURRENTUPGRADE::SHIELD, BASECURRENTUPGRADE::CARRIER}}) {
        LoadMenu();
        // Activating the object directly leaves playerData unset until the frames below run, which
        // gives the early call its moment.
        Named("UGUIPlayerBase(New)")->SetActive(true);
        ASSERT_NE(Base(), nullptr);
        EXPECT_FALSE(Base()->playerData) << "built on the first frame";
        Base()->GotoUpgradeState(before, true);
        Frames(2);
        ASSERT_TRUE(Base()->playerData);
        EXPECT_EQ(Base()->_currentUpgrade, after);
        EXPECT_EQ(Base()->playerData->CurrentUpgradeType(), after);
        engine::World::Reset();
        timers.reset();
    }
}

TEST_F(PlayerBaseScreenTest, TheFirstVisitUnderTheTutorialSelectsNothingAndEachPartPressStepsTheTutorial) {
    LoadMenu();
    // The tutorial is added before the screen opens, so that this first visit takes place under
    // it.
    auto* tutorial = AddTutorial(600);
    OpenBase();
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S7_GO_TO_BASE) << "the welcome step";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("S7_GO_TO_BASE_visited"), 1);
    EXPECT_EQ(Base()->_currentUpgrade, BASECURRENTUPGRADE::NONE);
    EXPECT_TRUE(Named("Hint")->activeSelf());
    EXPECT_FALSE(Named("Common")->activeSelf());
    EXPECT_TRUE(profile->PlayerData()->IsBaseVisited());

    Base()->GotoUpgradeState(1);
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S7_SHOW_CARRIER_MSG);
    EXPECT_EQ(Base()->_currentUpgrade, BASECURRENTUPGRADE::CARRIER);
    // The first press on a part shows its message and a second press on the same part hides it.
    Base()->GotoUpgradeState(1);
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S7_HIDE_CARRIER_MSG);
    EXPECT_TRUE(Base()->m_PVP_FTUE) << "the hint lasts until all four were pressed";

    Base()->GotoUpgradeState(2);
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S7_SHOW_SHIELD_MSG);
    Base()->UpgradeLevel();
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S7_HIDE_SHIELD_MSG) << "the upgrade button hides it";
    Frames(1);
    // The upgrade press may have opened a popup, so it is closed and given 60 frames before the
    // next part is pressed.
    if (auto* p = Popup()) p->CloseCurrentPopup();
    Frames(60);
    Base()->GotoUpgradeState(3);
    // This is the fourth different part, which ends the hint phase and swaps Hint for Common.
    Base()->GotoUpgradeState(4);
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S7_SHOW_ECONOMY_MSG);
    EXPECT_FALSE(Base()->m_PVP_FTUE);
    EXPECT_FALSE(Named("Hint")->activeSelf());
    EXPECT_TRUE(Named("Common")->activeSelf());
}

TEST_F(PlayerBaseScreenTest, AllPartsAtTheTopOpenTheLevelUpAndAtTheLastTierTheMaxedView) {
    // The same level 2 on all parts leads to different views: tier 1 still has a tier above it,
    // tier 3 has none.
    for (auto [tier, view] :
         {std::pair{1, BASECURRENTUPGRADE::LEVELUP}, std::pair{3, BASECURRENTUPGRADE::LEVELMAXED}}) {
        AllPartsAtTop(tier);
        LoadMenu();
        OpenBase();
        ASSERT_NE(Base(), nullptr);
        EXPECT_EQ(Base()->_currentUpgrade, view) << tier;
        engine::World::Reset();
        timers.reset();
    }
}

TEST_F(PlayerBaseScreenTest, ALevelUpEndingWhileThePopupIsOpenBuildsTheNewTierWhenItCloses) {
    AllPartsAtTop(1);
    LoadMenu();
    OpenBase();
    ASSERT_EQ(Base()->_currentUpgrade, BASECURRENTUPGRADE::LEVELUP);
    Base()->UpgradeLevel();
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    // The level-up bought at once with the right button: grind 4000 or intel 1000 into tier 2.
    Press("Upgrade/Right");
    EXPECT_EQ(profile->m_carrierUpgrade->m_tierIndex, 2);
    const auto before = Base()->playerData;
    // The request made under the open popup is not lost: no second call follows, yet the new data
    // is there after the popup closes.
    Base()->CreateNextTierPlayerData(2);
    EXPECT_EQ(Base()->playerData, before) << "not while the popup shows";
    Popup()->CloseCurrentPopup();
    Frames(60);
    ASSERT_TRUE(Base()->playerData);
    EXPECT_NE(Base()->playerData, before);
    EXPECT_EQ(Base()->playerData->playerTierindex, 2);
    // The carrier's record is saved under the name "CannonUpgrade".
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeKey, "CarrierUp_2_0") << "the new tier wrote its level-0 keys";
    EXPECT_EQ(Saved("EconomyUpgrade").m_upgradeKey, "EconomyUp_2_0");
    EXPECT_EQ(Base()->_currentUpgrade, BASECURRENTUPGRADE::CARRIER);
}

TEST_F(PlayerBaseScreenTest, GoToPvpStopsAtTheMapBelowLevelThreeOrBeforeThePvpTutorial) {
    struct Case {
        int level;
        bool visited;
        bool panel;
    };
    // Each of the first two cases fails one condition, level or tutorial visit; the third meets
    // both. The map is active in all three, so the panel is what tells them apart.
    for (const Case c : {Case{2, true, false}, Case{3, false, false}, Case{3, true, true}}) {
        profile->PlayerData()->SetLevel(c.level);
        profile->PlayerData()->SetIsPvpFtueVisited(c.visited);
        LoadMenu();
        OpenBase();
        Base()->GoToPvp();
        Frames(1);
        EXPECT_TRUE(Named("UGUIMapScreen")->activeSelf()) << c.level;
        EXPECT_EQ(Named("UGUIPVPScreenPanel")->activeSelf(), c.panel) << c.level << c.visited;
        engine::World::Reset();
        timers.reset();
    }
}
