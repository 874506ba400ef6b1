/*
 * Drives the main HUD panel with hub events and checks what ends up shown, hidden or recoloured
 * under jamming, hacking, stealth, mission alerts and tutorial steps. The setup wires an inactive
 * panel and activates it last, so its startup code finds the references in place. Tests then raise
 * MessageManagerScript events and read active flags, texts and colours back from the panel's
 * parts. A second, smaller fixture checks how the border is laid out for a wide screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/weapons/WeaponSelectButtonScript.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/popups/PopupController.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using Item = JammerJeepFunctionality::ItemsToJam;

/// A HUD canvas holding the main panel with its indicators, fire button and four weapon buttons, beside a
/// stealth Hovren and the popup service holding the pause menu.
class HUDMainPanelStateTest : public testsupport::EngineTest {
protected:
    // The order matters: the tagged Hovren with its stealth component and the popup service exist
    // before the panel is activated, and the stealth indicator is expected to be on from then. The
    // frame at the end lets the panel finish starting before a test raises anything.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        hovren = GameObject::Create("Hovren");
        hovren->SetTag("Hovren");
        stealth = hovren->AddComponent<DurevoVtealthFunctionality>();
        auto* popups = GameObject::Create("Popups");
        // The object is inactive while the controller is added and filled, so activating it starts
        // a controller that already knows its popup and canvas. The panel below is built in the
        // same way.
        popups->SetActive(false);
        auto* controller = popups->AddComponent<PopupController>();
        // This object serves as the template; an opened pause menu is a copy, found under the name
        // with "(Clone)" added.
        auto* pauseMenu = GameObject::Create("UGUIPauseMenu");
        pauseMenu->SetActive(false);
        controller->m_Popups.emplace_back(pauseMenu);
        controller->m_UICanvas = GameObject::Create("UICanvas");
        popups->SetActive(true);

        canvas = GameObject::Create("HUDCanvas");
        auto* o = GameObject::Create("QM7_HUDMainMenuPanel");
        o->transform()->SetParent(canvas->transform());
        o->SetActive(false);
        panel = o->AddComponent<D_Panel_HUDMainMenu>();
        panel->m_FireButton = Child("FireButton");
        panel->m_hackIndicator = Child("Hacked");
        panel->m_jammedIndicator = Child("Jammed");
        panel->m_stealthIndicator = Child("Stealth");
        panel->m_stealthIndicatorSprite = panel->m_stealthIndicator->AddComponent<engine::Image>();
        panel->m_stealthIndicatorTextSprite = Child("StealthLabel")->AddComponent<engine::Text>();
        panel->pauseButton = Child("Pause");
        panel->m_WeaponUnpurchased = Child("Unpurchased");
        // Two different colours, so that a restore giving each indicator the same colour would be
        // noticed.
        for (auto colour : {engine::Color(0, 0, 1, 1), engine::Color(1, 1, 0, 1)}) {
            auto* picture = Child("Indicator")->AddComponent<engine::Image>();
            picture->color = colour;
            panel->missionIndicatorUIElements.emplace_back(picture);
        }
        // An empty entry, which the panel has to step over whenever it recolours or disables the
        // indicators.
        panel->missionIndicatorUIElements.emplace_back(nullptr);
        for (int i = 0; i < 4; ++i) {
            auto* button = Child("Weapon" + std::to_string(i))->AddComponent<WeaponSelectButtonScript>();
            button->m_WeaponIndex = i;
            panel->m_WeaponSelectButtonRefList.emplace_back(button);
            weapons.push_back(GameObject::Create("Gun" + std::to_string(i)));
        }
        o->SetActive(true);
        Frames(1);
        // The owner and the number 1 together identify this subscription, and the teardown must
        // pass the same pair to remove it.
        MM::PauseGameEventList.Subscribe(this, 1, [this] { paused.push_back(PopupOpen()); });
    }
    // The event list is static and its callback captures this fixture, so the subscription has to
    // go before the fixture does.
    void TearDown() override {
        MM::PauseGameEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    // Needs panel to be set already, because the new object is attached to it.
    GameObject* Child(const std::string& name) {
        auto* c = GameObject::Create(name);
        c->transform()->SetParent(panel->transform());
        return c;
    }
    static bool PopupOpen() { return GameObject::Find("UGUIPauseMenu(Clone)") != nullptr; }
    // The deactivate event comes first and drops what was mounted before, so a later call sets the
    // number of weapons instead of adding to it.
    void Mount(int count) {
        MM::PlayerWeaponDeActivatedEvent();
        for (int i = 0; i < count; ++i)
            MM::PlayerWeaponActivatedEvent(i, "Gun" + std::to_string(i), weapons[i]);
    }
    bool Shown(int slot) const {
        return panel->m_WeaponSelectButtonRefList[slot]->gameObject()->activeSelf();
    }

    GameObject* hovren = nullptr;
    DurevoVtealthFunctionality* stealth = nullptr;
    GameObject* canvas = nullptr;
    D_Panel_HUDMainMenu* panel = nullptr;
    std::vector<GameObject*> weapons;
    /// Whether the pause popup was open when each pause event was raised.
    std::vector<bool> paused;
};

TEST_F(HUDMainPanelStateTest, APressPausesThenOpensThePopupWhileFocusLossOpensItFirst) {
    panel->PauseGame();
    // The single false says the pause event went out while the popup was still closed; the next
    // check shows it open once PauseGame has returned.
    ASSERT_EQ(paused, std::vector<bool>{false});
    EXPECT_TRUE(PopupOpen());
    // The copy left by the press must go, or the second record would be true whatever order the
    // focus loss used.
    GameObject::DestroyImmediate(GameObject::Find("UGUIPauseMenu(Clone)"));
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // With a tutorial present, losing focus at state 211 does not pause the game and at 212 it
    // does, so 212 is the lowest state that can be used here.
    tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(212);
    panel->OnApplicationFocus(false);
    EXPECT_EQ(paused, (std::vector<bool>{false, true})) << "the popup opens before the pause event";
}

TEST_F(HUDMainPanelStateTest, JammingHidesWhatItJamsAndHackingShowsItsIndicator) {
    Mount(2);
    // The flag's meaning depends on the list. With items, true jams them and false releases them;
    // with an empty list, as further down, false hides the whole canvas and true brings it back.
    MM::JammerHUDVisibilityEvent(true, {Item::FIREBUTTONJAMMER, Item::WEAPONSELECTORJAMMER});
    EXPECT_FALSE(panel->m_FireButton->activeSelf());
    EXPECT_TRUE(panel->m_jammedIndicator->activeSelf());
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    MM::JammerHUDVisibilityEvent(false, {Item::FIREBUTTONJAMMER, Item::WEAPONSELECTORJAMMER});
    EXPECT_TRUE(panel->m_FireButton->activeSelf());
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_FALSE(Shown(2)) << "only the mounted slots";
    EXPECT_FALSE(panel->m_jammedIndicator->activeSelf());

    MM::JammerHUDVisibilityEvent(false, {});  // cinematics hide the whole HUD
    EXPECT_FALSE(canvas->activeSelf());
    MM::JammerHUDVisibilityEvent(true, {});
    EXPECT_TRUE(canvas->activeSelf());

    MM::HackerEvent(true);
    EXPECT_TRUE(panel->m_hackIndicator->activeSelf());
    MM::HackerEvent(false);
    EXPECT_FALSE(panel->m_hackIndicator->activeSelf());
}

TEST_F(HUDMainPanelStateTest, StealthShowsItsStateAndCountsDownWhileExposed) {
    EXPECT_TRUE(panel->m_stealthIndicator->activeSelf()) << "the Hovren has a stealth component";
    // The value says whether the Hovren can be seen: false means hidden and gives the green
    // "Stealth On", true means exposed and gives red with a countdown.
    MM::StealthVisibility.Raise(false);
    EXPECT_EQ(panel->m_stealthIndicatorTextSprite->text(), "Stealth On");
    EXPECT_EQ(panel->m_stealthIndicatorSprite->color, engine::Color(0, 1, 0, 1));
    // The countdown drops the fraction, so 7.9 is shown as 7 where rounding would show 8.
    stealth->m_deactivationTimeRemaining = 7.9f;
    hovren->SetTag("Untagged");  // the panel keeps its reference
    MM::StealthVisibility.Raise(true);
    EXPECT_TRUE(stealth->m_canTakeDamage);
    EXPECT_EQ(panel->m_stealthIndicatorSprite->color, engine::Color(1, 0, 0, 1));
    // The colour changes within the event itself, while the remaining time is read after a frame
    // has run.
    Frames(1);
    EXPECT_EQ(panel->m_stealthIndicatorTextSprite->text(), "Stealth 7");
}

TEST_F(HUDMainPanelStateTest, IndicatorsTakeTheAlertColourAndReturnToTheirOwn) {
    MM::ToggleMissionIndicatorColorEvent(true, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(panel->missionIndicatorUIElements[0]->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(panel->missionIndicatorUIElements[1]->color, engine::Color(1, 0, 0, 1));
    // The white passed here is ignored: switching the alert off gives each indicator the colour it
    // had before, blue for the first and yellow for the second.
    MM::ToggleMissionIndicatorColorEvent(false, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(panel->missionIndicatorUIElements[0]->color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(panel->missionIndicatorUIElements[1]->color, engine::Color(1, 1, 0, 1));
    MM::EnableMissionIndicatorEvent(false);
    // Disabling acts on the image component, which is what this check reads, and not on the active
    // flag of its object.
    EXPECT_FALSE(panel->missionIndicatorUIElements[0]->enabled());
}

TEST_F(HUDMainPanelStateTest, ThePlaceholderSlotShowsOnlyWithTwoOrFewerWeapons) {
    Mount(3);
    MM::PlayerWeaponUnbuyEvent();
    EXPECT_FALSE(panel->m_WeaponUnpurchased->activeSelf());
    // The third weapon is dropped by the remount, so the count falls from three to two, the
    // highest number at which the placeholder appears.
    Mount(2);
    MM::PlayerWeaponUnbuyEvent();
    EXPECT_TRUE(panel->m_WeaponUnpurchased->activeSelf());
}

TEST_F(HUDMainPanelStateTest, TutorialStepsHideAndShowTheFireButtonAndWeapons) {
    Mount(2);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Nothing is given a pointer to this object, so it has to be found by its name. The check
    // after the loop shows that one of the steps hid it, without saying which.
    auto* upper = GameObject::Create("UpperRight");
    std::vector<GameObject*> switched;
    MM::PlayerSwitchWeaponEventList.Subscribe(this, 2, [&](GameObject* w) { switched.push_back(w); });
    // The rows run in order on one panel, so each starts from what the row before left behind.
    // Moving from 110 to 202, for example, must take the fire button away and leave the weapons
    // visible.
    for (const auto& [state, fire, weaponsShown] : {std::tuple{100, false, false},
                                                    {110, true, true},
                                                    {202, false, true},
                                                    {207, true, true},
                                                    {208, false, false}}) {
        tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(state);
        MM::TutorialProgressionEvent();
        EXPECT_EQ(panel->m_FireButton->activeSelf(), fire) << state;
        EXPECT_EQ(Shown(0) && Shown(1), weaponsShown) << state;
    }
    // The handler writes to the local vector switched, so it must be removed before the test
    // returns.
    MM::PlayerSwitchWeaponEventList.Unsubscribe(this, 2);
    EXPECT_FALSE(upper->activeSelf());
    // Five steps raise two weapon switches, and both name slot 1, the last of the two mounted
    // weapons.
    EXPECT_EQ(switched, (std::vector<GameObject*>{weapons[1], weapons[1]})) << "the last weapon";
    tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(107);
    MM::TutorialProgressionEvent();
    EXPECT_FALSE(panel->pauseButton->activeSelf());
}

class HUDBorderTest : public testsupport::EngineTest {
protected:
    // The wide-screen flag is static, so leaving it set would change the layout of panels built by
    // later tests.
    void TearDown() override {
        AspectRatioHandler::m_bIs18To9 = false;
        testsupport::EngineTest::TearDown();
    }
};

TEST_F(HUDBorderTest, OnlyAWideScreenStretchesTheBorderPastTheSides) {
    for (const bool wide : {false, true}) {
        // The flag has to be set before the panel is activated, because the offsets are read
        // straight after activation with no frame between.
        AspectRatioHandler::m_bIs18To9 = wide;
        // Naming the transform type at creation is what makes the cast to RectTransform valid for
        // the border, which is created the same way.
        auto* o = GameObject::Create("QM7_HUDMainMenuPanel", engine::TypeInfo::Of<engine::RectTransform>());
        o->SetActive(false);
        auto* border = GameObject::Create("Border", engine::TypeInfo::Of<engine::RectTransform>());
        border->transform()->SetParent(o->transform());
        auto* rect = static_cast<engine::RectTransform*>(border->transform());
        rect->SetOffsetMin(engine::Vector2(5, 6));
        rect->SetOffsetMax(engine::Vector2(-5, -6));
        auto* panel = o->AddComponent<D_Panel_HUDMainMenu>();
        panel->m_borderImage = border->AddComponent<engine::Image>();
        o->SetActive(true);
        // On a wide screen the offsets are replaced outright: the left edge goes from 5 to -55,
        // the right from -5 to 55, and the vertical insets of 6 become 0. Otherwise the values set
        // above stay.
        EXPECT_EQ(rect->offsetMin(), wide ? engine::Vector2(-55, 0) : engine::Vector2(5, 6)) << wide;
        EXPECT_EQ(rect->offsetMax(), wide ? engine::Vector2(55, 0) : engine::Vector2(-5, -6)) << wide;
        // Destroyed at once, so the second pass starts without the first panel of the same name.
        engine::Object::DestroyImmediate(o);
    }
}

}  // namespace
