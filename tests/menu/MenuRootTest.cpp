/*
 * Checks which part of the menu answers the back key and which screen the root opens at start. The
 * tests load the fixture's scene, open popups or switch screens, send a back key and then read the
 * popup history, the toasts, the visible screens and Mainscript::HandleBackKey. An open popup is
 * answered first; with none open, a root with a header opens the navigation popup and one without
 * goes back through the screens. An early tutorial state blocks all three.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/state/RawDataHandler.h"
#include "missions/TutorialManager.h"

using namespace menutest;

namespace {

class MenuRootTest : public MenuTest {
protected:
    // Needs the object to exist and its parents to be active too; a missing path counts as not
    // shown.
    bool Shown(const char* path) {
        auto* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // Searches inactive objects as well and returns false when the name is not found, so a screen
    // missing from the scene fails the check instead of passing as hidden.
    bool Hidden(const std::string& name) {
        for (auto* go : engine::GameObject::AllInScenes(true))
            if (go->name() == name) return !go->activeInHierarchy();
        return false;
    }
    Mainscript& Root() { return *engine::GameObject::Find("Canvas")->GetComponent<Mainscript>(); }
    // Puts the tutorial into a state through its load path, as if from a save. The number is cast
    // unchecked, so callers can use states on either side of a limit.
    void Tutorial(int state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        TutorialManager::FTUEStateHandler saved;
        saved.state = static_cast<TutorialManager::TutorialState>(state);
        t->LoadCurrentState(saved);
    }
};

TEST_F(MenuRootTest, TheRootOpensTheHomeScreenOrTheScreenAskedForOnce) {
    LoadMenu();
    EXPECT_TRUE(Shown("/Canvas/UGUIHomeScreenPanel"));
    EXPECT_TRUE(Shown("/Canvas/Header"));
    EXPECT_EQ(Mainscript::ActiveScreen, "UGUIHomeScreenPanel");

    auto* raw = engine::GameObject::Create("Raw")->AddComponent<RawDataHandler>();
    // The handler must outlive the scene load that follows, since the root reads the requested
    // screen while starting.
    engine::Object::DontDestroyOnLoad(raw->gameObject());
    raw->ForceState = "UGUIResultScreenPanel";
    LoadMenu();
    EXPECT_TRUE(Shown("/Canvas/UGUIResultScreenPanel"));
    EXPECT_TRUE(Hidden("UGUIHomeScreenPanel"));
    // The request is cleared once used, which is why the third load opens the home screen again.
    EXPECT_EQ(raw->ForceState, "");
    LoadMenu();
    EXPECT_TRUE(Shown("/Canvas/UGUIHomeScreenPanel")) << "a later start opens the home screen";
}

TEST_F(MenuRootTest, TheTutorialBlocksTheBackKeyBeforeTheFifthReward) {
    // The two states sit on either side of the limit: 507 shows a toast and leaves the popup open,
    // 508 closes it without a toast.
    for (int state : {507, 508}) {
        SCOPED_TRACE(state);
        Tutorial(state);
        LoadMenu();
        Service().ActivatePopup("A");
        const int toasts = Toasts();
        BackKey();
        const bool blocked = state < 508;
        EXPECT_EQ(Toasts() - toasts, blocked ? 1 : 0);
        EXPECT_EQ(Service().popUpHistory.size(), blocked ? 1u : 0u);
        // False in both states: a refused release counts as handled too, so nothing else acts on
        // it.
        EXPECT_EQ(Mainscript::HandleBackKey, false);
        engine::Object::Destroy(TutorialManager::Get()->gameObject());
        // Destroy takes effect at the end of a frame; this frame removes the old tutorial before
        // the next pass creates one.
        Frames(1);
    }
}

// Repeats the limit with no popup open. With a header, 507 opens nothing and 508 opens the
// navigation; without one, 507 stays on the map and 508 returns to the home screen.
TEST_F(MenuRootTest, TheTutorialBlockAlsoHoldsTheScreenTreeAndTheNavigation) {
    for (const bool header : {false, true})
        for (int state : {507, 508}) {
            SCOPED_TRACE(std::to_string(state) + (header ? " with header" : " without header"));
            Tutorial(state);
            LoadMenu(header);
            Root().SwitchState("UGUIMapScreen", true, false, false);
            Frames(1);
            const int toasts = Toasts();
            BackKey();
            const bool blocked = state < 508;
            EXPECT_EQ(Toasts() - toasts, blocked ? 1 : 0);
            if (header) {
                EXPECT_EQ(OpenCopies().size(), blocked ? 0u : 1u) << "the navigation opens only at 508";
                EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen"));
            } else {
                EXPECT_EQ(Shown("/Canvas/UGUIMapScreen"), blocked) << "the tree goes back only at 508";
                EXPECT_EQ(Shown("/Canvas/UGUIHomeScreenPanel"), !blocked);
            }
            engine::Object::Destroy(TutorialManager::Get()->gameObject());
            Frames(1);
        }
}

// The history works as a stack with the newest popup at the back, so one release removes B and
// leaves A.
TEST_F(MenuRootTest, TheBackKeyClosesOnlyTheTopPopup) {
    LoadMenu();
    Service().ActivatePopup("A");
    Service().ActivatePopup("B");
    BackKey();
    ASSERT_EQ(Service().popUpHistory.size(), 1u);
    EXPECT_EQ(Service().popUpHistory.back()->name(), "A(Clone)");
    BackKey();
    EXPECT_TRUE(Service().popUpHistory.empty());
    // The history is shortened at once, but the closing copy stays under the viewport for some
    // frames, so the test waits before it looks for leftovers.
    Frames(12);
    EXPECT_TRUE(OpenCopies().empty());
}

TEST_F(MenuRootTest, WithAHeaderTheBackKeyOpensTheNavigationInsteadOfGoingBack) {
    LoadMenu(true);
    Root().SwitchState("UGUIMapScreen", true, false, false);
    Frames(1);
    BackKey();
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"GlobalNavigationPopup(Clone)"}));
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen")) << "the tree did not go back in that frame";
    EXPECT_FALSE(Mainscript::HandleBackKey);
    BackKey();
    Frames(12);
    EXPECT_TRUE(OpenCopies().empty()) << "a second release closes it";
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen"));
}

// The flag stays true here, unlike in the cases where a popup or the navigation takes the release;
// that is what lets the screen tree act on it.
TEST_F(MenuRootTest, WithoutAHeaderTheTreeGoesBack) {
    LoadMenu(false);
    Root().SwitchState("UGUIMapScreen", true, false, false);
    Frames(1);
    EXPECT_TRUE(Hidden("UGUIHomeScreenPanel"));
    BackKey();
    EXPECT_TRUE(Mainscript::HandleBackKey);
    EXPECT_TRUE(Shown("/Canvas/UGUIHomeScreenPanel"));
    EXPECT_TRUE(Hidden("UGUIMapScreen"));
    EXPECT_TRUE(OpenCopies().empty());
}

// While the override is set the root ignores the release and the popup stays. Once it is cleared,
// the next release closes the popup as usual.
TEST_F(MenuRootTest, AScreenHoldingTheKeyLeavesTheRootIdle) {
    LoadMenu();
    Service().ActivatePopup("A");
    Mainscript::OverrideBackKey = true;
    BackKey();
    EXPECT_EQ(Service().popUpHistory.size(), 1u);
    Mainscript::OverrideBackKey = false;
    BackKey();
    EXPECT_TRUE(Service().popUpHistory.empty());
}

TEST_F(MenuRootTest, TheSecondTierPopupRefusesOnlyABackKeyClose) {
    LoadMenu();
    Service().ActivatePopup("TierUnlockedPopUp_2");
    const int toasts = Toasts();
    BackKey();
    EXPECT_EQ(Toasts() - toasts, 1);
    EXPECT_EQ(Service().popUpHistory.size(), 1u);
    // BackKey ends in the frame that sees the release. One more frame is needed, or the direct
    // close below would still look like one made by the key.
    Frames(1);
    Service().DeactivatePopup();  // a button, in a frame without a release
    EXPECT_TRUE(Service().popUpHistory.empty());
}

// The release passes over the tutorial popup and opens the navigation as if no popup were open, so
// both copies are found.
TEST_F(MenuRootTest, TheTutorialPopupIsNotClosedByTheBackKey) {
    LoadMenu();
    Service().ActivatePopup("FTUETutorialPopUp");
    BackKey();
    Frames(12);
    EXPECT_EQ(OpenCopies(),
              (std::vector<std::string>{"FTUETutorialPopUp(Clone)", "GlobalNavigationPopup(Clone)"}));
}

}  // namespace
