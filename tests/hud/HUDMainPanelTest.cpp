/*
 * Checks the main HUD panel's ammunition pips, weapon selection, firing, pausing, tutorial gating
 * and missile warning. Tests act through direct calls, function ids or hub events, and the fixture
 * listens on the hub for what the panel raises in return. Selected slots go into raised, while
 * fire, stop and pause share one list so that their order relative to each other is kept. The
 * hub's lists are static, so the teardown removes these subscriptions before the fixture goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "engine/ui/Image.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/weapons/WeaponSelectButtonScript.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;

/// A HUD main panel with four weapon buttons (each with a bracket) and six ammunition pips; it records
/// the hub events its presses raise.
class HUDMainPanelTest : public testsupport::EngineTest {
protected:
    // No frame is run here, so a test begins before the panel's first one. The fire lock test
    // relies on this, since that first frame releases the locks.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* panelObject = GameObject::Create("QM7_HUDMainMenuPanel");
        for (int i = 0; i < 4; ++i) {
            auto* buttonObject = GameObject::Create("Weapon" + std::to_string(i));
            buttonObject->transform()->SetParent(panelObject->transform());
            auto* button = buttonObject->AddComponent<WeaponSelectButtonScript>();
            button->m_WeaponIndex = i;
            button->brackedObject = GameObject::Create("Bracket" + std::to_string(i));
            button->weaponLockObject = GameObject::Create("Lock" + std::to_string(i));
            buttons.push_back(button);
            weapons.push_back(GameObject::Create("Gun" + std::to_string(i)));
        }
        panel = panelObject->AddComponent<D_Panel_HUDMainMenu>();
        // The buttons are added in slot order, so position i in this list, m_WeaponIndex i and
        // weapons[i] all refer to the same slot.
        for (auto* button : buttons) panel->m_WeaponSelectButtonRefList.emplace_back(button);
        for (int i = 0; i < 6; ++i) {
            panel->m_AmmoCountSprite.emplace_back(GameObject::Create("Pip")->AddComponent<engine::Image>());
            panel->m_AmmoCountShadowSprite.emplace_back(
                GameObject::Create("Shadow")->AddComponent<engine::Image>());
        }
        MM::PlayerSelectWeaponEventList.Subscribe(this, 1, [this](int slot) { raised.push_back(slot); });
        MM::PlayerFireWeaponEventList.Subscribe(this, 1, [this] { events.push_back("fire"); });
        MM::PlayerStopFiringWeaponEventList.Subscribe(this, 1, [this] { events.push_back("stop"); });
        MM::PauseGameEventList.Subscribe(this, 1, [this] { events.push_back("pause"); });
    }
    // Each list gets back the owner and number it was given in the setup; a subscription left
    // behind would call into a destroyed fixture.
    void TearDown() override {
        MM::PlayerSelectWeaponEventList.Unsubscribe(this, 1);
        MM::PlayerFireWeaponEventList.Unsubscribe(this, 1);
        MM::PlayerStopFiringWeaponEventList.Unsubscribe(this, 1);
        MM::PauseGameEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    /// Mounts the first `count` weapons as the aircraft assembly does.
    void Mount(int count) {
        MM::PlayerWeaponDeActivatedEvent();
        for (int i = 0; i < count; ++i)
            MM::PlayerWeaponActivatedEvent(i, "Gun" + std::to_string(i), weapons[i]);
    }
    // Every call creates another manager, so a test that needs a different state either changes
    // m_currentState or destroys the earlier object first.
    TutorialManager* Tutorial(int state) {
        auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(state);
        return tutorial;
    }

    D_Panel_HUDMainMenu* panel = nullptr;
    std::vector<WeaponSelectButtonScript*> buttons;
    std::vector<GameObject*> weapons;
    std::vector<int> raised;
    std::vector<std::string> events;
};

// Returns the positions of the enabled images, so a failed comparison prints the pips that were
// lit. Entries are used without a null check, so the list has to be fully filled.
std::vector<int> Enabled(const std::vector<engine::Ref<engine::Image>>& images) {
    std::vector<int> out;
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]->enabled()) out.push_back(static_cast<int>(i));
    return out;
}

TEST_F(HUDMainPanelTest, AmmoPipsShowOneShadowPerShotAndFillTheLastLoadedOnes) {
    struct Case {
        int current, total;
        std::vector<int> shadows, filled;
    };
    // The shadows cover the first total pips and the filled ones are the last current of those.
    // For 3 of 5, filling starts at 5 - 3 = 2 and lights 2, 3 and 4.
    const std::vector<Case> cases = {
        {3, 5, {0, 1, 2, 3, 4}, {2, 3, 4}},
        {0, 0, {}, {}},
        {2, 7, {}, {}},                // a clip larger than the pip row shows nothing
        {5, 3, {0, 1, 2}, {0, 1, 2}},  // more loaded than the clip fills every shown pip
        {0, 6, {0, 1, 2, 3, 4, 5}, {}},
        {1, 1, {0}, {0}},
    };
    // Lights all six pips first, so the cases have to switch the surplus ones off and can't pass
    // on pips that were dark from the start.
    panel->WeaponChangeAmmoCount(6, 6);
    for (const auto& c : cases) {
        panel->WeaponChangeAmmoCount(c.current, c.total);
        EXPECT_EQ(Enabled(panel->m_AmmoCountShadowSprite), c.shadows) << c.current << "/" << c.total;
        EXPECT_EQ(Enabled(panel->m_AmmoCountSprite), c.filled) << c.current << "/" << c.total;
    }
}

TEST_F(HUDMainPanelTest, WeaponCycleMovesToTheNextSlotEvenAHiddenOneAndWrapsToZero) {
    Mount(4);
    // The switch event tells the panel which weapon is current, and the cycle starts from that
    // weapon's button. From slot 3 of four buttons the next is 0.
    MM::PlayerSwitchWeaponEvent(weapons[3]);
    panel->WeaponCycle();
    Mount(2);
    MM::PlayerSwitchWeaponEvent(weapons[1]);
    ASSERT_FALSE(buttons[2]->gameObject()->activeSelf());
    // The wrap goes by the four buttons and not by the two mounted weapons: from slot 1 the cycle
    // goes on to 2, where wrapping at two would have given 0.
    panel->WeaponCycle();
    EXPECT_EQ(raised, (std::vector<int>{0, 2}));
    EXPECT_TRUE(buttons[2]->brackedObject->activeSelf());
    EXPECT_FALSE(buttons[1]->brackedObject->activeSelf());
}

TEST_F(HUDMainPanelTest, WeaponCycleWithoutAShownButtonOfTheCurrentWeaponIsIgnored) {
    panel->WeaponCycle();  // before any switch
    Mount(2);
    MM::PlayerSwitchWeaponEvent(weapons[0]);
    // The current weapon is still known, but its button is hidden, so the cycle has no slot to
    // start from. Together with the call before any switch this makes the two logged refusals.
    buttons[0]->gameObject()->SetActive(false);
    panel->WeaponCycle();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(CountLogged("WeaponCycle: no shown weapon button"), 2);
}

TEST_F(HUDMainPanelTest, WeaponSelectTakesTheFirstTextAsASlotAndIgnoresOtherTexts) {
    Mount(4);
    panel->CallFunction(PanelFunctions::WeaponSelect, {"2"});
    EXPECT_TRUE(buttons[2]->brackedObject->activeSelf());
    panel->CallFunction(PanelFunctions::WeaponSelect, {"1"});
    EXPECT_FALSE(buttons[2]->brackedObject->activeSelf());
    // Covers texts that are not numbers, slots on either side of the range 0 to 3, and "1a", which
    // must not be read as 1. With the empty list below that makes six refusals, and the bracket
    // stays on slot 1.
    for (const std::string bad : {"x", "4", "-1", "1a", ""}) panel->WeaponSelect({bad});
    panel->WeaponSelect({});
    EXPECT_EQ(raised, (std::vector<int>{2, 1}));
    EXPECT_TRUE(buttons[1]->brackedObject->activeSelf());
    EXPECT_EQ(CountLogged("WeaponSelect: no weapon slot"), 6);
}

TEST_F(HUDMainPanelTest, AfterTheMissionEndAFirePressRaisesNothingButItsReleaseStillStops) {
    panel->CallFunction(PanelFunctions::WeaponFire, {});
    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    panel->CallFunction(PanelFunctions::WeaponFire, {});
    panel->CallFunction(PanelFunctions::WeaponStopFiring, {});
    // Just the first press was passed on. The release goes through even after the mission end, so
    // a weapon that was firing when the mission ended can still be stopped.
    EXPECT_EQ(events, (std::vector<std::string>{"fire", "stop"}));
    EXPECT_TRUE(panel->missionOver);
}

TEST_F(HUDMainPanelTest, FocusLostPausesOnlyFromTutorialState212OnAndNeverAfterTheMissionEnd) {
    auto* tutorial = Tutorial(211);
    panel->OnApplicationFocus(false);
    EXPECT_TRUE(events.empty()) << "state 211";
    tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(212);
    panel->OnApplicationFocus(true);
    EXPECT_TRUE(events.empty()) << "regaining focus does nothing";
    panel->OnApplicationFocus(false);
    EXPECT_EQ(events, (std::vector<std::string>{"pause"}));
    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    panel->OnApplicationFocus(false);
    // State 212 would still allow a pause, so it is the mission end that keeps the count at one.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(HUDMainPanelTest, TutorialHoldsBackTheButtonsOfWeaponsMountedOutsideItsOpenStates) {
    struct Case {
        int state;
        bool shown;
    };
    // The states are not split at a single threshold: 306 shows the button, 609 hides it and 610
    // shows it again. The pair 609 and 610 pins one of the boundaries exactly.
    for (const Case c :
         {Case{609, false}, Case{610, true}, Case{211, false}, Case{306, true}, Case{1000, true}}) {
        auto* tutorial = Tutorial(c.state);
        Mount(1);
        EXPECT_EQ(buttons[0]->gameObject()->activeSelf(), c.shown) << c.state;
        EXPECT_EQ(buttons[0]->GetWeaponRef(), weapons[0]) << "bound in either case";
        // Destroyed immediately, so the next round has one tutorial to find and the mount after
        // the loop has none.
        GameObject::DestroyImmediate(tutorial->gameObject());
    }
    Mount(3);
    EXPECT_TRUE(buttons[2]->gameObject()->activeSelf()) << "no tutorial";
    // The result follows the three weapons just mounted, not the four buttons.
    EXPECT_EQ(panel->MAXWEAPONS(), 3);
}

TEST_F(HUDMainPanelTest, LockWarningCountsMissilesAtTheHovrenAndStopsAtTheFirstCheckAfterAllEnd) {
    auto* hovren = GameObject::Create("Hovren");
    hovren->SetTag("Hovren");
    auto* ally = GameObject::Create("Ally");
    // Only missiles aimed at the Hovren's own transform are counted. Of these four, one is aimed
    // at the ally and one has no target, which leaves two.
    MM::SendProjectileEvent("Missile", hovren->transform());
    MM::SendProjectileEvent("Missile", ally->transform());
    MM::SendProjectileEvent("Missile", nullptr);
    MM::SendProjectileEvent("Missile", hovren->transform());
    EXPECT_EQ(panel->projectileCnt, 2);
    EXPECT_TRUE(panel->isPlaying);
    Frames(20, 0.01);  // past the first check at 0.1 s
    // The missiles end at 0.2 s, but the warning is stopped by a periodic check and not by these
    // events. The checks fall at 0.1 s and 1.1 s, so it still plays at 0.7 s and is off at 1.3 s.
    MM::EnemyProjectileEndEvent.Raise();
    MM::EnemyProjectileEndEvent.Raise();
    Frames(50, 0.01);
    EXPECT_TRUE(panel->isPlaying) << "the next check is 1 s after the first";
    Frames(60, 0.01);
    EXPECT_FALSE(panel->isPlaying);
    EXPECT_EQ(panel->projectileCnt, 0);
}

TEST_F(HUDMainPanelTest, FireLockFollowsSetFireAndTheStaticFlag) {
    panel->m_FireLockContainer = GameObject::Create("FireLock");
    // One call shows the fire lock, clears the static flag and locks the weapon buttons; the last
    // button is checked to show that the whole row is reached.
    panel->SetFireAndWeapons(false);
    EXPECT_TRUE(panel->m_FireLockContainer->activeSelf());
    EXPECT_FALSE(D_Panel_HUDMainMenu::CanFireWeapon);
    EXPECT_TRUE(buttons[3]->weaponLockObject->activeSelf());
    Frames(1);  // the first frame unlocks everything
    EXPECT_FALSE(panel->m_FireLockContainer->activeSelf());
    // The flag is static and outlives the panel, so its value at the end of this test carries over
    // to whatever runs next.
    EXPECT_TRUE(D_Panel_HUDMainMenu::CanFireWeapon);
    EXPECT_FALSE(buttons[3]->weaponLockObject->activeSelf());
}

}  // namespace
