/*
 * Drives a small tree of menu screens through opening, stepping back and hiding, and checks after
 * each move which objects are shown, what the screens' stacks hold and which screens are current.
 * One fixture builds the tree in code; a test then calls a screen directly or taps the back key
 * and lets frames run. The state under test lies in the screens themselves: each keeps a stack of
 * its opened children, bottom first, and a link to its parent along which a back step can climb. A
 * second fixture hangs a map container under the real menu root and checks what holds the back key
 * up. The tree must be built before a test touches its maps of objects and screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "combat/hovren/InputManagerScript.h"
#include "engine/ui/Button.h"
#include "menu/navigation/HangarScreenNames.h"
#include "menu/navigation/InboxScreenNames.h"
#include "menu/navigation/PanelNames.h"
#include "missions/TutorialManager.h"

using namespace menutest;

namespace {

/// A screen that counts how often it was filled.
class CountingScreen : public BaseUIController {
public:
    // Tests read this before a step and compare afterwards, for instance filled + 1, so fills that
    // happened earlier do not disturb the count.
    int filled = 0;
    void SetAllUIInfo() override { ++filled; }
};

}  // namespace

ENGINE_COMPONENT(CountingScreen) {
    type.Base<BaseUIController>();
}

namespace {

/// A screen tree built in code, in the order the test asks for, so that the engine's per-frame order of
/// the screens can be chosen: Root holds Home (initial child HomeMain; HomeSub, HomeOther) and Store
/// (no initial child; Nav, Weapon with initial WeaponMain and WeaponFull).
class ScreenTreeTest : public MenuTest {
protected:
    /// Builds the tree; with `childrenFirst` every screen's component is made before its parent's.
    void Build(bool childrenFirst = false, bool header = false) {
        // Parents stand before their children, because Object looks the parent up as it creates
        // the child. The same order, reversed, gives the children-first case: Weapon, Store, Home,
        // Root.
        const std::vector<std::pair<std::string, std::string>> screens = {
            {"Root", ""}, {"Home", "Root"}, {"Store", "Root"}, {"Weapon", "Store"}};
        const std::vector<std::pair<std::string, std::string>> plain = {
            {"HomeMain", "Home"}, {"HomeSub", "Home"},      {"HomeOther", "Home"},
            {"Nav", "Store"},     {"WeaponMain", "Weapon"}, {"WeaponFull", "Weapon"}};
        // Objects are made parents first in both modes; just the order in which the screen
        // components are added varies.
        for (const auto& [name, parent] : screens) Object(name, parent);
        for (const auto& [name, parent] : plain) Object(name, parent);
        if (header) Object("Header", "Root");
        auto order = screens;
        if (childrenFirst) std::reverse(order.begin(), order.end());
        for (const auto& [name, parent] : order) s[name] = go[name]->AddComponent<CountingScreen>();
        for (const auto& [name, parent] : screens) {
            // Linking waits until all the components exist. With children first, s[parent] would
            // still be a null entry while Weapon is being made.
            if (!parent.empty()) s[name]->ParentManager = s[parent];
            // Root alone stays active, so a child screen can become visible only by being opened.
            if (name != "Root") go[name]->SetActive(false);
        }
        for (const auto& [name, parent] : plain) {
            go[name]->SetActive(false);
            s[parent]->m_templates.emplace_back(go[name]);
        }
        // Nested screens are children like the plain ones and must be listed too, or their parent
        // could not find them by name. Store ends up with Nav, Weapon and Root with Home, Store.
        for (const char* name : {"Home", "Store"}) s["Root"]->m_templates.emplace_back(go[name]);
        s["Store"]->m_templates.emplace_back(go["Weapon"]);
        // Only Home and Weapon get an initial child. Root and Store can therefore be emptied
        // completely by back steps, which several tests rely on.
        s["Home"]->m_IntialTemplate = go["HomeMain"];
        s["Weapon"]->m_IntialTemplate = go["WeaponMain"];
        // The header is an overlay owned by Root: it accompanies Root's children except those
        // listed as exceptions, here Store.
        if (header) {
            go["Header"]->SetActive(false);
            s["Root"]->UIconstantTemplate = go["Header"];
            s["Root"]->UIConstantsExceptions.emplace_back(go["Store"]);
        }
        Frames(1);
    }
    // Creates an object and files it under its name. The parent must already be in the map, since
    // looking up an unknown name yields a null pointer that is then used. A repeated name replaces
    // the earlier entry.
    engine::GameObject* Object(const std::string& name, const std::string& parent) {
        auto* o = engine::GameObject::Create(name);
        if (!parent.empty()) o->transform()->SetParent(go[parent]->transform(), false);
        return go[name] = o;
    }
    // True only if the object and all its ancestors are active, so this answers whether the player
    // could see it.
    bool Shown(const std::string& name) { return go[name]->activeInHierarchy(); }
    // Looks at the object's own flag alone. Checks that something was hidden use this, because
    // Shown would also be false when merely a parent is hidden.
    bool Self(const std::string& name) { return go[name]->activeSelf(); }
    // Lists the stack from bottom to top. An entry whose object was destroyed still takes up a
    // place and reads as <gone>.
    std::vector<std::string> Stack(const std::string& screen) {
        std::vector<std::string> out;
        for (const auto& r : s[screen]->TemplateStack) out.push_back(r ? r->name() : "<gone>");
        return out;
    }
    // Goes through the input system and the frame loop, so the screens pick the key up themselves
    // in the engine's order. Tests that call HandleBackKey address one screen directly instead.
    void Release() {
        engine::InputDriver::TapKey(engine::KeyCode::Escape);
        Frames(2);
    }
    using Names = std::vector<std::string>;

    // Plain pointers that are not updated when an object is destroyed; they must be dropped before
    // the world is reset.
    std::map<std::string, engine::GameObject*> go;
    std::map<std::string, CountingScreen*> s;
};

// Both flags end up true because Root's call opens Home, and Home in turn opens HomeMain. Opening
// a child on a nested screen directly gives another result: after Store opens Nav, Store is
// current and Root is not.
TEST_F(ScreenTreeTest, OpeningAScreenOpensItsInitialChildAndLeavesParentAndChildCurrent) {
    Build();
    const int filled = s["Home"]->filled;
    s["Root"]->SwitchState("Home", false, false, false);
    EXPECT_EQ(Stack("Root"), Names{"Home"});
    EXPECT_EQ(Stack("Home"), Names{"HomeMain"});
    EXPECT_TRUE(Shown("Home"));
    EXPECT_TRUE(Shown("HomeMain"));
    EXPECT_TRUE(s["Root"]->isCurrentActive);
    EXPECT_TRUE(s["Home"]->isCurrentActive) << "the child made itself current while opening its own child";
    EXPECT_EQ(s["Home"]->filled, filled + 1);

    // All the flags are set here, so a screen that hid or popped its top before looking up the
    // name would be caught. In the path the first name decides: Nav does exist, but under Store,
    // and is not reached.
    s["Root"]->SwitchState("Nowhere", true, true, true);
    s["Root"]->ActivateState("Nowhere", true);
    s["Root"]->SwitchState(Names{"Nowhere", "Nav"}, true, true);
    EXPECT_EQ(Stack("Root"), Names{"Home"}) << "a name the screen does not hold changes nothing";
    EXPECT_TRUE(Shown("Home"));
    EXPECT_TRUE(Shown("HomeMain"));
}

// Home's stack goes {HomeMain}, back, still {HomeMain}; then {HomeMain, HomeSub}, back, {HomeMain}
// again. The floor applies only when a single child is left.
TEST_F(ScreenTreeTest, AnInitialChildIsAFloorForTheBackStep) {
    Build();
    s["Root"]->SwitchState("Home", false, false, false);
    s["Home"]->HandleBackKey();
    EXPECT_EQ(Stack("Home"), Names{"HomeMain"}) << "one stacked child over an initial child stays";
    EXPECT_TRUE(Shown("HomeMain"));

    // The first flag hides the child on view, so HomeMain goes dark but stays stacked below
    // HomeSub, ready to be revealed by the back step.
    s["Home"]->SwitchState("HomeSub", true, false, false);
    EXPECT_FALSE(Self("HomeMain"));
    s["Home"]->HandleBackKey();
    EXPECT_EQ(Stack("Home"), Names{"HomeMain"});
    EXPECT_TRUE(Shown("HomeMain"));
    EXPECT_FALSE(Self("HomeSub"));

    // Without an initial child the last child goes too.
    s["Root"]->SwitchState("Store", true, true, true);
    // Store has no initial child, so its stack is {Nav} and one back step empties it, where the
    // same step on Home changed nothing.
    s["Store"]->SwitchState("Nav", false, false, false);
    s["Store"]->HandleBackKey();
    EXPECT_TRUE(Stack("Store").empty());
    EXPECT_FALSE(Self("Nav"));
}

TEST_F(ScreenTreeTest, ReopeningAChildStackedBelowTheTopKeepsTheOrderAndHidesTheOtherScreens) {
    Build();
    s["Root"]->SwitchState("Home", false, false, false);
    s["Home"]->SwitchState("HomeSub", true, false, false);
    // Hiding Home leaves its own stack at {HomeMain, HomeSub}. That memory is checked once Home is
    // shown again.
    s["Root"]->SwitchState("Store", true, false, false);
    s["Store"]->SwitchState("Weapon", true, false, false);
    s["Weapon"]->SwitchState("WeaponFull", true, false, false);
    ASSERT_EQ(Stack("Root"), (Names{"Home", "Store"}));
    const int filled = s["Home"]->filled;

    // Home is at the bottom of {Home, Store}. It becomes visible without being moved, so the
    // visible child and the top of the stack differ from here on.
    s["Root"]->SwitchState("Home", true, false, false);
    EXPECT_EQ(Stack("Root"), (Names{"Home", "Store"})) << "the requested child is not moved to the top";
    EXPECT_FALSE(Self("Store"));
    EXPECT_FALSE(Self("Weapon")) << "every child screen is hidden, recursively";
    EXPECT_TRUE(Shown("Home"));
    EXPECT_EQ(s["Home"]->filled, filled + 1) << "shown anew, so filled anew";
    EXPECT_TRUE(Shown("HomeMain")) << "its visible subtree returns to the initial child";
    EXPECT_EQ(Stack("Home"), (Names{"HomeMain", "HomeSub"})) << "hidden screens keep their stacks";

    // The back step works on the stack, not on what is visible: it removes Store, which is already
    // hidden, and leaves Home as top and on view.
    s["Root"]->HandleBackKey();
    EXPECT_EQ(Stack("Root"), Names{"Home"});
    EXPECT_FALSE(Self("Store"));
    EXPECT_TRUE(Shown("Home")) << "the hidden former top was popped; the requested child stays shown";
}

// The flags used here read as follows: the first hides what is on view, the second also takes the
// top off the stack. With both false the new child is added beside the old ones.
TEST_F(ScreenTreeTest, TheFourOpeningPatterns) {
    Build();
    s["Root"]->SwitchState("Home", false, false, false);
    s["Root"]->SwitchState("Store", true, false, false);  // over the previous one
    EXPECT_EQ(Stack("Root"), (Names{"Home", "Store"}));
    EXPECT_FALSE(Self("Home"));
    s["Store"]->SwitchState("Nav", false, false, false);  // without hiding anything
    s["Store"]->SwitchState("Weapon", false, false, false);
    EXPECT_TRUE(Shown("Nav"));
    EXPECT_TRUE(Shown("Weapon"));
    // The stack is {Nav, Weapon}. Weapon is popped and hidden, and Nav is not pushed a second
    // time, which leaves {Nav} rather than {Nav, Nav}.
    s["Store"]->SwitchState("Nav", true, true, false);  // replaces the top
    EXPECT_EQ(Stack("Store"), Names{"Nav"}) << "Nav was stacked, so it stays where it is";
    EXPECT_FALSE(Self("Weapon"));

    s["Root"]->SwitchState("Home", true, true, true);  // a jump to another top-level screen
    EXPECT_EQ(Stack("Root"), Names{"Home"});
    EXPECT_FALSE(Self("Store"));
    EXPECT_TRUE(Shown("Home"));
    // Reopening Home runs its initial child again, yet HomeMain must not be stacked twice.
    EXPECT_EQ(Stack("Home"), Names{"HomeMain"});

    // When the requested child is the top, both flags pop it and push it again.
    s["Root"]->SwitchState("Home", true, true, false);
    // Had the pop not been followed by a push, the stack would be empty and Home hidden.
    EXPECT_EQ(Stack("Root"), Names{"Home"});
    EXPECT_TRUE(Shown("Home"));
}

TEST_F(ScreenTreeTest, APathOpensOneScreenPerLevel) {
    Build();
    s["Root"]->SwitchState("Home", false, false, false);
    // Each name is opened on the screen named before it: Store on Root, Weapon on Store,
    // WeaponFull on Weapon. Weapon's initial child is skipped, so its stack has no WeaponMain at
    // the bottom.
    s["Root"]->SwitchState(Names{"Store", "Weapon", "WeaponFull"}, true, false);
    EXPECT_EQ(Stack("Root"), (Names{"Home", "Store"}));
    EXPECT_EQ(Stack("Store"), Names{"Weapon"});
    EXPECT_EQ(Stack("Weapon"), Names{"WeaponFull"}) << "no default child on the path";
    EXPECT_TRUE(Shown("WeaponFull"));
    EXPECT_FALSE(Self("WeaponMain"));
    EXPECT_FALSE(Self("Home"));
    // Being current passes to the deepest screen that opened something, here Weapon, which holds
    // WeaponFull.
    EXPECT_TRUE(s["Weapon"]->isCurrentActive);
    EXPECT_FALSE(s["Store"]->isCurrentActive);

    // Names beyond a plain child have no screen to open on: the child is shown and the rest dropped.
    s["Root"]->SwitchState(Names{"Store", "Nav", "Beyond"}, true, true);
    // The second flag is set, yet Weapon stays in Store's stack: Nav is put on top, giving
    // {Weapon, Nav}, and Weapon is just hidden.
    EXPECT_EQ(Stack("Root"), (Names{"Home", "Store"}));
    EXPECT_EQ(Stack("Store"), (Names{"Weapon", "Nav"}));
    EXPECT_TRUE(Shown("Nav"));
    EXPECT_FALSE(Self("Weapon"));
}

TEST_F(ScreenTreeTest, ActivateDeactivateAndTheBaseState) {
    Build();
    s["Root"]->SwitchState("Store", false, false, false);
    s["Store"]->SwitchState("Nav", false, false, false);
    // Shows Weapon in place of Nav without recording it, so from here the stack names a child that
    // is not on view.
    s["Store"]->ActivateState("Weapon", true);
    EXPECT_EQ(Stack("Store"), Names{"Nav"}) << "not stacked";
    EXPECT_FALSE(Self("Nav"));
    EXPECT_TRUE(Shown("Weapon"));
    EXPECT_FALSE(Self("WeaponMain")) << "no default child";

    // Acts on the stack's top, which is Nav, and not on Weapon, which was shown but never stacked.
    s["Store"]->DeactivateState();
    EXPECT_TRUE(Stack("Store").empty());
    EXPECT_FALSE(Self("Nav"));
    s["Store"]->DeactivateState();  // an empty stack: nothing

    s["Store"]->SwitchState("Weapon", false, false, false);
    ASSERT_TRUE(Shown("WeaponMain"));
    // Hides the whole subtree and clears the current flag, but Store still remembers Weapon.
    // Emptying a stack takes the separate call below.
    s["Root"]->GotoBaseState();
    EXPECT_FALSE(Self("Store"));
    EXPECT_FALSE(Self("Weapon"));
    EXPECT_FALSE(s["Weapon"]->isCurrentActive);
    EXPECT_EQ(Stack("Store"), Names{"Weapon"}) << "the stacks are not touched";

    s["Store"]->EmptyTemplateStack();
    EXPECT_TRUE(Stack("Store").empty());
    EXPECT_FALSE(Self("Nav"));
}

TEST_F(ScreenTreeTest, APoppedChildThatIsGoneShowsNothingBelow) {
    Build();
    s["Root"]->SwitchState("Store", false, false, false);
    s["Store"]->SwitchState("Nav", false, false, false);
    s["Store"]->SwitchState("Weapon", true, false, false);
    // Destroyed at once and without a frame in between, so the top entry of {Nav, Weapon} is dead
    // when the back step reaches it. The entry is popped, but Nav, hidden when Weapon opened, is
    // not brought back.
    engine::Object::DestroyImmediate(go["Weapon"]);
    s["Store"]->HandleBackKey();
    EXPECT_EQ(Stack("Store"), Names{"Nav"});
    EXPECT_FALSE(Self("Nav")) << "the screen below is not shown";
}

TEST_F(ScreenTreeTest, TheOverlayFollowsTheRevealedChild) {
    Build(false, true);
    s["Root"]->SwitchState("Home", false, false, false);
    EXPECT_TRUE(Shown("Header"));
    // ActiveScreen is a static of Mainscript, so this tree writes it although its root is no
    // Mainscript.
    EXPECT_EQ(Mainscript::ActiveScreen, "Home");
    s["Root"]->SwitchState("Store", true, false, false);
    EXPECT_FALSE(Self("Header")) << "Store is an exception";
    EXPECT_EQ(Mainscript::ActiveScreen, "Store");
    s["Root"]->HandleBackKey();
    EXPECT_TRUE(Shown("Header"));
    EXPECT_EQ(Mainscript::ActiveScreen, "Home");
    // The stack is {Home} and becomes empty, but the name of the last active screen remains.
    s["Root"]->DeactivateState();
    EXPECT_EQ(Mainscript::ActiveScreen, "Home") << "a deactivation does not update the overlay";
}

// A child hands a release to its parent; whichever of the two the engine steps first, the release moves
// the tree by one step only.
TEST_F(ScreenTreeTest, OneReleaseMovesTheTreeOneStepWhateverTheOrderOfTheScreens) {
    for (bool childrenFirst : {false, true}) {
        SCOPED_TRACE(childrenFirst ? "children first" : "parents first");
        // Both maps point into the old world, so they are cleared before the reset destroys it;
        // Build fills them again.
        go.clear();
        s.clear();
        engine::World::Reset();
        Build(childrenFirst);
        s["Root"]->SwitchState("Home", false, false, false);
        s["Root"]->SwitchState("Store", true, false, false);
        s["Store"]->SwitchState("Nav", false, false, false);
        Frames(1);
        // The starting point matters: the release has to be taken by Store and handed up. If Root
        // were current as well, the test would not cover that path.
        ASSERT_TRUE(s["Store"]->isCurrentActive);
        ASSERT_FALSE(s["Root"]->isCurrentActive);

        // One release hides Nav and also closes Store, while Root goes from {Home, Store} to
        // {Home}. A root that reacted twice would have closed Home too.
        Release();
        EXPECT_FALSE(Self("Nav")) << "Store had no initial child: its only child is hidden";
        EXPECT_FALSE(Self("Store"));
        EXPECT_EQ(Stack("Root"), Names{"Home"});
        EXPECT_TRUE(Shown("Home")) << "the root took one step, not two";
        EXPECT_TRUE(Shown("HomeMain"));

        // Home and the root are both current now; Home's initial child is its floor, so the root
        // closes Home. Either way one step.
        Release();
        EXPECT_TRUE(Stack("Root").empty());
        EXPECT_FALSE(Self("Home"));
    }
}

TEST_F(ScreenTreeTest, TheDeepestScreenClosesItsTopChildFirst) {
    Build();
    s["Root"]->SwitchState("Home", false, false, false);
    s["Root"]->SwitchState("Store", true, false, false);
    s["Store"]->SwitchState("Weapon", false, false, false);
    // Weapon now holds {WeaponMain, WeaponFull} and Store holds {Weapon}. The three releases undo
    // this from the inside out: WeaponFull, then Weapon, then Store.
    s["Weapon"]->SwitchState("WeaponFull", true, false, false);
    Frames(1);
    Release();
    EXPECT_EQ(Stack("Weapon"), Names{"WeaponMain"});
    EXPECT_TRUE(Shown("WeaponMain"));
    EXPECT_TRUE(Shown("Weapon"));
    Release();  // Weapon is on its floor: the Store closes it
    EXPECT_TRUE(Stack("Store").empty());
    EXPECT_FALSE(Self("Weapon"));
    EXPECT_TRUE(Shown("Store"));
    Release();  // Store has nothing left: the root shows Home again
    EXPECT_EQ(Stack("Root"), Names{"Home"});
    EXPECT_TRUE(Shown("Home"));
}

TEST_F(ScreenTreeTest, TheRemoteActsOncePerNewGesture) {
    Build();
    auto* inputObject = engine::GameObject::Create("Input");
    auto* input = inputObject->AddComponent<InputManagerScript>();
    input->m_inputInterface = inputObject->AddComponent<InputInterfaceHandler>();
    auto* buttonObject = engine::GameObject::Create("Play");
    int clicks = 0;
    buttonObject->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    ControlItem item;
    item.m_TargetObject = buttonObject;
    item.m_gesture = InputInterfaceHandler::tvOSGesture::SwipeLeft;
    // Has a gesture but no target object, to reach the branch that logs the missing button.
    ControlItem missing;
    missing.m_gesture = InputInterfaceHandler::tvOSGesture::SwipeRight;
    // Home has not been opened, which does not matter here because the test calls its input step
    // itself.
    auto& screen = *s["Home"];
    screen.m_ControlPanels.push_back(ControlPanel{{item, missing}});

    // Stands for one frame of the remote: sets the gesture the input handler last saw and lets the
    // screen look at it once.
    auto press = [&](InputInterfaceHandler::tvOSGesture g) {
        input->m_inputInterface->m_lastPressedBtn = g;
        screen.UpdateTvOSInput();
    };
    press(InputInterfaceHandler::tvOSGesture::SwipeLeft);
    press(InputInterfaceHandler::tvOSGesture::SwipeLeft);
    EXPECT_EQ(clicks, 1);
    // The screen still remembers SwipeLeft after this, so the SwipeLeft that follows counts as a
    // repeat. Clicks therefore stay at 1 after four presses.
    press(InputInterfaceHandler::tvOSGesture::SwipeUp);  // not the item's: not remembered
    press(InputInterfaceHandler::tvOSGesture::SwipeLeft);
    EXPECT_EQ(clicks, 1) << "the same gesture as the last one acted on";
    screen.m_CurrentControlItem = 1;
    press(InputInterfaceHandler::tvOSGesture::SwipeRight);
    EXPECT_TRUE(Logged("YOU MISSED THE REFERENCE OF A BUTTON IN "));
    // Item 5 in a list of two, and below a panel index of -1: both must be caught before the lists
    // are indexed.
    screen.m_CurrentControlItem = 5;
    press(InputInterfaceHandler::tvOSGesture::SwipeLeft);
    screen.m_CurrentControlPanel = -1;
    press(InputInterfaceHandler::tvOSGesture::SwipeDown);
    EXPECT_EQ(clicks, 1) << "a focus outside the lists does nothing";
}

// Children are looked up by name and an unknown name does nothing, so a wrong letter in these
// constants would go unnoticed at run time. The spelling and letter case are compared exactly as
// they stand.
TEST(ScreenNames, TheTablesHoldTheSceneNames) {
    EXPECT_STREQ(HangarScreenNames::WEAPONFUllSCREEN, "WeaponFullScreen");
    EXPECT_STREQ(HangarScreenNames::VEHICLEFUllSCREEN, "VehicleFullScreen");
    EXPECT_STREQ(HangarScreenNames::NAVIGATION, "StoreNavigationScreen");
    EXPECT_STREQ(PanelNames::MapScreen_CampaignBrief, "UGUICampaignDetailsMissionBreif");
    EXPECT_STREQ(InboxScreenNames::INBOXOPENSCREEN, "InboxOpenStateScreen");
}

/// The back-key rule under the menu root, on the test menu scene of the fixture with a map container
/// that holds two panels.
class BackKeyRuleTest : public MenuTest {
protected:
    // Must run first in a test, since it sets m_map. It leaves Brief open over Campaign in the map
    // container, a stack of two, with the container itself open on the root.
    void LoadTree() {
        LoadMenu(false, "");
        engine::GameObject* map = nullptr;
        for (auto* o : engine::GameObject::AllInScenes(true))
            if (o->name() == "UGUIMapScreen") map = o;
        // The container gets its controller only now, so its parent link and child list are filled
        // by hand. Without the link a back step could not climb to the root.
        m_map = map->AddComponent<BaseUIController>();
        m_map->ParentManager = Root();
        for (const char* name : {"Campaign", "Brief"}) {
            auto* panel = engine::GameObject::Create(name);
            panel->transform()->SetParent(map->transform(), false);
            panel->SetActive(false);
            m_map->m_templates.emplace_back(panel);
        }
        m_map->m_IntialTemplate = m_map->m_templates[0];
        // Opening the container also opens its initial child Campaign, so Brief is the second
        // entry.
        Root()->SwitchState("UGUIMapScreen", true, false, false);
        m_map->SwitchState("Brief", true, false, false);
        Frames(1);
    }
    Mainscript* Root() { return engine::GameObject::Find("Canvas")->GetComponent<Mainscript>(); }
    bool Shown(const char* path) {
        const std::string p = path;
        // Map panels are looked up through the controller. The prefix is 22 characters long, so
        // /Canvas/UGUIMapScreen/Brief becomes Brief. Other paths go to the scene search, where an
        // object that is not found counts as not shown.
        if (p.rfind("/Canvas/UGUIMapScreen/", 0) == 0)
            return m_map->GetStateObject(p.substr(22))->activeInHierarchy();
        auto* o = engine::GameObject::Find(path);
        return o && o->activeInHierarchy();
    }
    BaseUIController* m_map = nullptr;
};

TEST_F(BackKeyRuleTest, TheTreeStandsStillWhileTheTutorialIsEarlyOrAScreenHoldsTheKey) {
    LoadTree();
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    TutorialManager::FTUEStateHandler saved;
    saved.state = static_cast<TutorialManager::TutorialState>(507);
    tutorial->LoadCurrentState(saved);
    // Toasts are counted from here: the blocked key during the tutorial gives one, and the
    // override further down gives none, so the difference stays 1.
    const int toasts = Toasts();
    BackKey();
    EXPECT_EQ(Toasts() - toasts, 1);
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/Brief"));
    EXPECT_EQ(m_map->GetStackCount(), 2);
    // A frame has to pass for the destruction to take effect; until then the tutorial could still
    // hold the key.
    engine::Object::Destroy(tutorial->gameObject());
    Frames(1);

    // A static flag that outlives a single key press, so it is set back before the tree is
    // expected to move again.
    Mainscript::OverrideBackKey = true;
    BackKey();
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/Brief"));
    EXPECT_EQ(m_map->GetStackCount(), 2);
    EXPECT_EQ(Toasts() - toasts, 1);

    Mainscript::OverrideBackKey = false;
    BackKey();
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/Campaign"));
    EXPECT_EQ(m_map->GetStackCount(), 1);
    BackKey();  // the map container is on its floor: the root closes it
    EXPECT_TRUE(Shown("/Canvas/UGUIHomeScreenPanel"));
    EXPECT_FALSE(m_map->gameObject()->activeSelf());
    EXPECT_TRUE(Logged("menu screen: UGUIHomeScreenPanel"));
}

}  // namespace
