/*
 * Checks the navigation menu's XP bar, its base button and its screen jumps against a player
 * profile built in code. The profile hangs on a GlobalManager kept across scene loads, and the
 * menu reads it on activation, so the level is set first. A jump can also move the tutorial back
 * to an earlier state, depending on what the profile says was visited.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "menu/navigation/GlobalNavigationHandler.h"
#include "menu/navigation/MenuScreenNames.h"
#include "missions/TutorialManager.h"

using namespace menutest;

namespace {

// The arguments are the XP, this level's threshold and the next one's: (150 - 100) / (200 - 100)
// is 0.5. Zero XP with thresholds 50 and 100 would come to -1 and is held at 0, and equal
// thresholds would divide by zero.
TEST(NavigationXpBar, TheBarFillsWithinTheLevelAndStaysEmptyWithoutAGap) {
    EXPECT_FLOAT_EQ(GlobalNavigationHandler::XpFill(150, 100, 200), 0.5f);
    EXPECT_FLOAT_EQ(GlobalNavigationHandler::XpFill(0, 0, 100), 0.0f) << "no XP";
    EXPECT_FLOAT_EQ(GlobalNavigationHandler::XpFill(0, 50, 100), 0.0f) << "no XP, whatever the level";
    EXPECT_FLOAT_EQ(GlobalNavigationHandler::XpFill(120, 100, 100), 0.0f) << "two equal thresholds";
}

/// The navigation menu over the test menu, with its widgets.
class NavigationMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // LoadMenu replaces the scene, so the manager has to be kept alive for the menu to find
        // the profile afterwards.
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
    }
    // Builds a fresh menu for the given level. The object stays inactive until its text and info
    // objects are set, because activation fills them.
    GlobalNavigationHandler* Menu(int level) {
        gm->m_playerProfile->PlayerData()->m_level = level;
        auto* go = engine::GameObject::Create("Nav");
        go->SetActive(false);
        auto* nav = go->AddComponent<GlobalNavigationHandler>();
        nav->m_txtPlayerLevelValue = engine::GameObject::Create("Level")->AddComponent<engine::Text>();
        nav->m_baseLockedInfo = engine::GameObject::Create("Locked");
        nav->m_baseUnlockedInfo = engine::GameObject::Create("Unlocked");
        go->SetActive(true);
        Frames(1);
        return nav;
    }
    GlobalManager* gm = nullptr;
};

// Levels 2 and 3 mark the step at which the base opens. Level 0 is shown as 1, but still counts as
// locked.
TEST_F(NavigationMenuTest, TheBaseButtonUnlocksAtLevelThreeAndLevelZeroShowsOne) {
    for (const auto& [level, shown, unlocked] :
         std::vector<std::tuple<int, std::string, bool>>{{0, "1", false}, {2, "2", false}, {3, "3", true}}) {
        auto* nav = Menu(level);
        EXPECT_EQ(nav->m_txtPlayerLevelValue->text(), shown);
        EXPECT_EQ(nav->m_baseUnlockedInfo->activeSelf(), unlocked) << level;
        EXPECT_EQ(nav->m_baseLockedInfo->activeSelf(), !unlocked) << level;
    }
}

TEST_F(NavigationMenuTest, AJumpRepairsTheTutorialButTheInboxScreenOnlySwitches) {
    LoadMenu();
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // The tutorial can jump only to a state it has a step for, so both possible targets need one.
    for (int state : {600, 610})
        tutorial->tutorialSteps.emplace_back().state = static_cast<TutorialManager::TutorialState>(state);
    TutorialManager::FTUEStateHandler saved;
    saved.state = TutorialManager::S6_TAP_ON_BASE;
    tutorial->LoadCurrentState(saved);
    auto* nav = Menu(3);
    nav->GotoScreenMap();
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S6_REWARD_6) << "the base not visited";
    EXPECT_EQ(Mainscript::ActiveScreen, MenuScreenNames::MAPSCREEN);
    EXPECT_FALSE(nav->gameObject()->activeSelf()) << "the menu hides itself";
    gm->m_playerProfile->PlayerData()->m_isBaseVisited = true;
    // The jump before this hid the menu, so each further jump starts from a new one.
    nav = Menu(3);
    nav->GotoScreenHome();
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::PVE_ENDS);
    nav = Menu(3);
    // This entry switches the screen without the closing part of the other jumps, so the menu
    // object stays active.
    nav->GotoInboxScreen();
    EXPECT_TRUE(nav->gameObject()->activeSelf()) << "neither closed nor hidden";
}

}  // namespace
