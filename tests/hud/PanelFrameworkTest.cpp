/*
 * Drives a loaded sample scene through its state manager and its panel manager, then checks the
 * active screen, the screen history, the popup stack, panel animations, input and layout. The
 * fixture caches both managers after the scene load, and tests act on either one because both work
 * on the same state. Much of the work is deferred, so tests run a number of fixed frames before
 * they look at destroyed objects, switched overlays or layout positions. Engine references turn
 * false once their object is destroyed, which is how a removal is seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingPanel.h"
#include "engine/physics/BoxCollider.h"
#include "hud/controls/F_Button.h"
#include "hud/controls/F_Carousel.h"
#include "hud/controls/F_CarouselCollider.h"
#include "hud/controls/F_Grid.h"
#include "hud/controls/F_Sort.h"
#include "hud/controls/InputManager.h"
#include "hud/framework/F_Animator.h"
#include "hud/framework/F_Panel.h"
#include "hud/framework/F_StateManager.h"
#include "hud/framework/HOVREN_PanelManager.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using hudtest::RecordingPanel;

// Seconds per frame, so frame counts read as hundredths of a second: 40 frames are 0.4 s.
constexpr double kPanelFrame = 0.01;

/// The framework's sample scene: a state manager with screens A, B, C, a default back screen, two popups
/// and a constants overlay (left out on C).
class PanelFrameworkTest : public testsupport::EngineTest {
protected:
    // The content has to be written before LoadScene asks for it, and the managers are looked up
    // after the load because they come with the scene.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        const fs::path assets = HOVREN_ASSETS_DIR;
        // Just the file name is carried over, so the source folder is treated as flat.
        for (const auto& entry : fs::directory_iterator(assets / "Resources/PanelFramework"))
            Copy("Resources/PanelFramework/" + entry.path().filename().string());
        Copy("scenes/PanelFrameworkTest.json");
        engine::SceneManager::LoadScene("PanelFrameworkTest");
        states = F_StateManager::self.get();
        panels = F_PanelManager::Self<HOVREN_PanelManager>();
        ASSERT_NE(states, nullptr);
        ASSERT_NE(panels, nullptr);
        // Tests switch screens through either object and read the result from `states`, so the two
        // must be linked.
        ASSERT_EQ(panels->stateManager.get(), states);
        Frames(1, kPanelFrame);
    }
    void TearDown() override {
        // The flag is static and outlives a test. Setting it here keeps a test that switched input
        // off from affecting the next one, even if it stopped early.
        InputManager::_isActive = true;
        testsupport::EngineTest::TearDown();
    }
    // Reads a file below the assets folder and writes it under the same relative path as test
    // content. A source that cannot be opened gives an empty string here, not an error.
    void Copy(const std::string& relative) {
        std::ifstream in(fs::path(HOVREN_ASSETS_DIR) / relative);
        std::stringstream text;
        text << in.rdbuf();
        WriteContent(relative, text.str());
    }
    // The placeholder lets a comparison fail with readable text when no screen is active, instead
    // of dereferencing null.
    std::string Active() const { return states->activeScreen ? states->activeScreen->name() : "<none>"; }
    // Returns the direct children with this exact name. There can be more than one, since a
    // replaced screen stays under the manager for a while; callers that use front() need at least
    // one match.
    std::vector<GameObject*> Children(const std::string& name) const {
        std::vector<GameObject*> out;
        for (auto* t : states->transform()->children())
            if (t->name() == name) out.push_back(t->gameObject());
        return out;
    }
    F_StateManager* states = nullptr;
    HOVREN_PanelManager* panels = nullptr;
};

TEST_F(PanelFrameworkTest, SwitchingKeepsAHistoryAndBackFallsToTheDefaultScreen) {
    states->SwitchScreen(std::string("ScreenA"));
    ASSERT_EQ(Active(), "ScreenA");
    // Screens sit at z 400, well behind popups, which start at z 0 and move back by 20 for each
    // popup opened above them.
    EXPECT_EQ(states->activeScreen->transform()->localPosition(), Vector3(0, 0, 400));
    ASSERT_TRUE(states->uiConstants);
    panels->GoToState({"ScreenB"});
    // Taken after the switch to B: the copy of A is no longer active but still exists, and this
    // reference shows when it is destroyed.
    engine::Ref<GameObject> oldA = Children("ScreenA").front();
    panels->CallFunction(PanelFunctions::GoToState, {"ScreenC"});
    EXPECT_EQ(Active(), "ScreenC");
    // Each switch pushes the name of the screen being left: A on the way to B, then B on the way
    // to C.
    EXPECT_EQ(states->panelHistory, (std::vector<std::string>{"ScreenA", "ScreenB"}));
    Frames(1, kPanelFrame);
    EXPECT_FALSE(states->uiConstants) << "screen C shows no overlay";
    // With the frame above this makes 0.41 s since A was left, past the 0.3 s after which it is
    // removed.
    Frames(40, kPanelFrame);
    EXPECT_FALSE(oldA) << "a removed screen goes 0.3 s after its switch";

    // Going back takes the last name off the history and does not push the screen being left: {A,
    // B} becomes {A} with B active, then {} with A active.
    panels->PreviousState();
    EXPECT_EQ(Active(), "ScreenB");
    EXPECT_TRUE(states->uiConstants) << "back on B the overlay returns";
    EXPECT_EQ(states->panelHistory, (std::vector<std::string>{"ScreenA"}));
    panels->CallFunction(PanelFunctions::PreviousState, {});
    EXPECT_EQ(Active(), "ScreenA");
    EXPECT_TRUE(states->panelHistory.empty());
    // Without an argument the switch goes back; with an empty history it lands on the default
    // screen.
    states->SwitchScreen();
    EXPECT_EQ(Active(), "DefaultScreen");

    // With no default set either, the current screen stays. The message is logged for both calls
    // made on an empty history, hence the count of 2.
    states->BackButtonDefault.reset();
    states->SwitchScreen();
    EXPECT_EQ(Active(), "DefaultScreen");
    EXPECT_EQ(CountLogged("panelStack.count = 0, No previous panel to go back to."), 2);
}

TEST_F(PanelFrameworkTest, HistoryRecordsNoRepeatsNoExceptionsAndNotTheSameScreen) {
    states->SwitchScreen(std::string("ScreenA"));
    states->SwitchScreen(std::string("ScreenA"));
    EXPECT_TRUE(states->panelHistory.empty()) << "A to A by name does nothing";
    states->SwitchScreen(std::string("ScreenB"));
    // The first copy still exists when the two are compared, as no frame has passed, so the new
    // copy cannot have reused its address.
    engine::Ref<F_Panel> firstB = states->activeScreen;
    // Passing the template instead of a name gets past the check for the same name and builds a
    // new copy, yet the history compares names and records nothing.
    states->SwitchScreen(states->GetScreenTemplate("ScreenB"));
    EXPECT_NE(states->activeScreen.get(), firstB.get()) << "a fresh copy of B";
    EXPECT_EQ(states->panelHistory, (std::vector<std::string>{"ScreenA"})) << "B to B: equal names";
    // A name may return later in the history: leaving B pushes B, then leaving A pushes A, which
    // gives A, B, A.
    states->SwitchScreen(std::string("ScreenA"));
    states->SwitchScreen(std::string("ScreenB"));
    EXPECT_EQ(states->panelHistory, (std::vector<std::string>{"ScreenA", "ScreenB", "ScreenA"}));
    // Exceptions are listed as templates, not names. Leaving B now adds nothing, so the size stays
    // at 3.
    states->backButtonExceptions = {states->GetScreenTemplate("ScreenB")};
    states->SwitchScreen(std::string("ScreenC"));
    EXPECT_EQ(states->panelHistory.size(), 3u) << "B is an exception";
    // An unknown name leaves the current screen alone here, while DelaySwitchScreen falls back to
    // the main screen.
    states->SwitchScreen(std::string("Nowhere"));
    EXPECT_EQ(Active(), "ScreenC");

    panels->SetGotoStateAbility(false);
    panels->GoToState({"ScreenA"});
    EXPECT_EQ(Active(), "ScreenC");
    panels->SetGotoStateAbility(true);
    // The ability is on again, so it is the empty parameter list that stops this call.
    panels->GoToState({});
    EXPECT_TRUE(Logged("Error no parameters passed with GotoState, Ignoring."));
}

TEST_F(PanelFrameworkTest, PopupsStackAtDepthsOfTwentyAndCloseFromTheTop) {
    states->SwitchScreen(std::string("ScreenA"));
    engine::Ref<GameObject> p1 = panels->ActivatePopUp({"Popup1"});
    EXPECT_TRUE(states->activeScreen->IsActive()) << "one text keeps the screen shown";
    // The second parameter is what hides the screen underneath.
    engine::Ref<GameObject> p2 = panels->ActivatePopUp({"Popup2", "x"});
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p2->name(), "Popup2(Clone)");
    EXPECT_FALSE(states->activeScreen->IsActive()) << "two texts hide it";
    // The newest popup takes z 0 and the one below is pushed back to 20.
    EXPECT_EQ(p2->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(p1->transform()->localPosition(), Vector3(0, 0, 20));

    // Closing the top popup brings the next one forward from 20 to 0 and shows the screen again.
    // The object itself is gone after the next frame.
    panels->DeactivatePopUp();
    Frames(1, kPanelFrame);
    EXPECT_FALSE(p2);
    EXPECT_EQ(p1->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(states->activeScreen->IsActive());

    EXPECT_EQ(panels->ActivatePopUp({"NoSuchPopup"}), nullptr);
    EXPECT_TRUE(Logged("Could not find pop up  to spawn NoSuchPopup"));
}

TEST_F(PanelFrameworkTest, ATutorialPopupLeavesTheStackWithoutBeingDestroyed) {
    states->SwitchScreen(std::string("ScreenA"));
    engine::Ref<GameObject> p1 = states->ActivatePopUp("Popup1", false);
    // The object has no components of its own, so its name is what marks it as a tutorial popup.
    engine::Ref<GameObject> tutorial = GameObject::Create("FETutorialPopup(Clone)");
    states->popUpHistory.emplace_back(tutorial.get());
    // The stack is Popup1 below the tutorial. One call takes the tutorial off without destroying
    // it and closes Popup1, which leaves the stack empty.
    states->DeactivatePopUp();
    Frames(1, kPanelFrame);
    EXPECT_TRUE(tutorial);
    EXPECT_FALSE(p1);
    EXPECT_TRUE(states->popUpHistory.empty());

    states->popUpHistory.emplace_back(tutorial.get());
    states->DeactivatePopUp();
    Frames(1, kPanelFrame);
    EXPECT_FALSE(tutorial) << "alone on the stack, it is closed after all";

    engine::Ref<GameObject> loading = GameObject::Create("LoadingGamePrompt(Clone)");
    engine::Ref<GameObject> gone = GameObject::Create("Gone");
    // The last element is the top of the stack, so `gone` covers the loading prompt.
    states->popUpHistory = {loading, gone};
    engine::Object::DestroyImmediate(gone.get());
    // The query changes the stack: the first call drops the dead entry and answers false, and the
    // second finds the loading prompt on top. The order of these two lines matters.
    EXPECT_FALSE(states->InLoadingScreen()) << "a destroyed top entry is dropped";
    EXPECT_TRUE(states->InLoadingScreen());
}

TEST_F(PanelFrameworkTest, TurnOffKeepsThePanelForItsLongestTurnOffAnimation) {
    auto* go = GameObject::Create("Panel");
    // Kept inactive until the animators and the out time are set, because the panel works out its
    // final out time when it wakes.
    go->SetActive(false);
    // Adds a child part with a turn-on and a turn-off animation; the turn-off lasts for its delay
    // plus its duration.
    auto makeAnimator = [&](float duration, float delay) {
        auto* child = GameObject::Create("Part");
        child->transform()->SetParent(go->transform());
        auto* a = child->AddComponent<F_Animator>();
        F_Animation out("TurnOffPanel");
        out.duration = duration;
        out.delay = delay;
        F_Animation in("TurnOnPanel");
        in.duration = 0.05f;
        in.animScale.animate = true;
        in.animScale.frames = {Vector4(0.5f, 0.5f, 0.5f, 0), Vector4(1, 1, 1, 0)};
        // The turn-on comes first, so index 0 in `currentAnimation` means that it is playing.
        a->animations = {in, out};
        return a;
    };
    auto* panel = go->AddComponent<RecordingPanel>();
    panel->panelAnimators = {makeAnimator(0.3f, 0.2f), makeAnimator(0.4f, 0.0f)};
    panel->animationOutTime = 0.1f;
    go->SetActive(true);
    // The longest of the preset 0.1, 0.3 + 0.2 and 0.4 + 0 wins: 0.5 s.
    EXPECT_FLOAT_EQ(panel->animationOutTime, 0.5f);

    panel->TurnOffPanel();
    Frames(10, kPanelFrame);
    // Turning on again after 0.1 s starts the other animation but does not cancel the pending
    // deactivation. At 0.48 s the panel is still active, at 0.52 s it is not.
    panel->TurnOnPanel();
    EXPECT_EQ(panel->panelAnimators[0]->currentAnimation, 0) << "the turn-on plays";
    Frames(38, kPanelFrame);
    EXPECT_TRUE(panel->IsActive());
    Frames(4, kPanelFrame);
    EXPECT_FALSE(panel->IsActive()) << "the deactivation 0.5 s after the turn-off still happens";

    panel->TurnOffPanel();
    EXPECT_FALSE(panel->IsInvoking("DelayedTurnOffPanel")) << "an inactive panel schedules nothing";
}

TEST_F(PanelFrameworkTest, PanelFunctionsRunByNameFromOneHundredUpWhileInputIsActive) {
    auto* go = GameObject::Create("Hud");
    auto* panel = go->AddComponent<RecordingPanel>();
    panel->CallFunction(PanelFunctions::WeaponFire, {"left"});
    panel->CallFunction(PanelFunctions::ToggleObjectiveTab, {});
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"WeaponFire:left", "tab-start"}))
        << "a member runs to its first wait at once";
    // 12 frames are 0.12 s, enough for the 0.1 s wait inside the function.
    Frames(12, kPanelFrame);
    EXPECT_EQ(panel->calls.back(), "tab-end");

    panel->calls.clear();
    panel->CallFunction(PanelFunctions::ToggleFLIR, {});          // no such member
    panel->CallFunction(PanelFunctions::GoToState, {"ScreenB"});  // below 100
    InputManager::_isActive = false;
    panel->CallFunction(PanelFunctions::PauseGame, {});
    // The manager obeys the input flag too: no screen has been opened in this test, and none is
    // opened by this call.
    panels->CallFunction(PanelFunctions::GoToState, {"ScreenB"});
    InputManager::_isActive = true;
    EXPECT_TRUE(panel->calls.empty());
    EXPECT_FALSE(states->activeScreen);
    // The same call that was ignored above now runs, so it was the input flag that held it back.
    panel->CallFunction(PanelFunctions::PauseGame, {});
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"PauseGame"}));
}

TEST_F(PanelFrameworkTest, ACloseButtonOnAPanelDoesNothingWhileTheManagerClosesTheTopPopup) {
    states->SwitchScreen(std::string("ScreenA"));
    engine::Ref<GameObject> popup = states->ActivatePopUp("Popup1", false);
    auto* close = popup->transform()->Find("Close")->GetComponent<F_Button>();
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->functionToCall, PanelFunctions::DeactivatePopUp);
    ASSERT_TRUE(close->panel) << "the button found its popup's panel";
    // A full press and release followed by 0.2 s leaves the popup and its stack entry in place,
    // although the button is set to DeactivatePopUp. The same function sent to the manager closes
    // it.
    close->OnPress();
    close->OnRelease(true);
    Frames(20, kPanelFrame);
    EXPECT_TRUE(popup);
    EXPECT_EQ(states->popUpHistory.size(), 1u);
    panels->CallFunction(PanelFunctions::DeactivatePopUp, {});
    Frames(1, kPanelFrame);
    EXPECT_FALSE(popup);
}

TEST_F(PanelFrameworkTest, UnknownStatesFallBackToTheMainScreenAndBrokenTemplatesAreReported) {
    // Starting on B makes the fallback visible, since the main state is A.
    states->SwitchScreen(std::string("ScreenB"));
    states->DelaySwitchScreen({"Missing"});
    Frames(2, kPanelFrame);
    EXPECT_TRUE(Logged("State Missing Does not exist"));
    EXPECT_EQ(Active(), "ScreenA") << "the main state";

    // This object has no panel component, which makes it a broken template. The switch still
    // clears the active screen, while LastScreen keeps a value.
    engine::Ref<GameObject> plain = GameObject::Create("Plain");
    plain->SetActive(false);
    states->SwitchScreen(plain.get());
    EXPECT_FALSE(states->activeScreen);
    EXPECT_TRUE(Logged("Screen template Plain is broken"));
    EXPECT_TRUE(states->LastScreen);
    // The cast selects the overload that takes a template object, not a name.
    states->SwitchScreen(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(Logged("The screen template does not exist"));
}

TEST_F(PanelFrameworkTest, PointerBindingsPressButtonsAndTouchesRememberTheirFirstHit) {
    auto* hud = GameObject::Create("Hud");
    auto* panel = hud->AddComponent<RecordingPanel>();
    auto* go = GameObject::Create("Fire");
    // The button sits below the panel, which is where its function call ends up.
    go->transform()->SetParent(hud->transform());
    auto* button = go->AddComponent<F_Button>();
    button->functionToCall = PanelFunctions::WeaponFire;
    Frames(1, kPanelFrame);
    panels->OnPointerDownEvent(go);
    EXPECT_TRUE(button->isPressed);
    panels->OnPointerUpEvent(go);
    EXPECT_FALSE(button->isPressed);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"WeaponFire"}))
        << "the stored OnUp mode runs on release";

    auto* box = GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>()->SetSize(Vector3(50, 50, 1));
    auto* other = GameObject::Create("Other");
    other->transform()->SetPosition({300, 0, 0});
    other->AddComponent<engine::BoxCollider>()->SetSize(Vector3(50, 50, 1));
    // All bits are set, so no layer is left out of the touch test.
    panels->Masks = ~0;
    Frames(1, kPanelFrame);
    // One pixel matches one unit here, with the world origin at (960, 540). So x 1260 is 300 units
    // to the right and hits `other`.
    panels->SendTouchInfo(0, Vector3(960, 540, 0));
    panels->SendTouchInfo(0, Vector3(1260, 540, 0));
    panels->SendTouchInfo(1, Vector3(1260, 540, 0));
    // This touch lands on neither box and leaves no entry, so the size stays at 2.
    panels->SendTouchInfo(2, Vector3(100, 100, 0));
    EXPECT_EQ(panels->previousObjects.size(), 2u);
    EXPECT_EQ(panels->previousObjects[0].get(), box) << "the first hit stays";
    EXPECT_EQ(panels->previousObjects[1].get(), other);
}

TEST_F(PanelFrameworkTest, TheSampleCarouselIsHeldOnlyWhileItsTouchAreaIsPressed) {
    auto* carousel = GameObject::Find("Carousel")->GetComponent<F_Carousel>();
    ASSERT_TRUE(carousel->requireCollider);
    panels->Masks = ~0;
    panels->SendTouchInfo(0, Vector3(960, 540, 0));
    ASSERT_EQ(panels->previousObjects.size(), 1u);
    GameObject* area = panels->previousObjects[0].get();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetComponent<F_CarouselCollider>(), carousel->collider.get())
        << "a touch on the strip finds it";
    panels->OnPointerDownEvent(area);
    // The carousel picks up the press and the release during a frame, so one has to pass after
    // each event.
    Frames(1, kPanelFrame);
    EXPECT_TRUE(carousel->isDown);
    panels->OnPointerUpEvent(area);
    Frames(1, kPanelFrame);
    EXPECT_FALSE(carousel->isDown);
}

TEST_F(PanelFrameworkTest, SampleLayoutsSortByNameAndFillGridRows) {
    auto* sort = GameObject::Find("SortParent")->GetComponent<F_Sort>();
    auto y = [&](const char* n) { return sort->transform()->Find(n)->localPosition().y; };
    // A centred column with steps of 100: a at -100, b at 0, c at 100.
    EXPECT_FLOAT_EQ(y("a"), -100);
    EXPECT_FLOAT_EQ(y("b"), 0);
    EXPECT_FLOAT_EQ(y("c"), 100);

    sort->directionAlongLocalAxis = F_Sort::Direction::Negative;
    // The flag is a one-time request. The sorter clears it after the layout, so a child moved by
    // hand afterwards stays where it was put.
    sort->RepositionNow = true;
    Frames(1, kPanelFrame);
    EXPECT_FLOAT_EQ(y("a"), 0);
    EXPECT_FLOAT_EQ(y("b"), -100);
    EXPECT_FLOAT_EQ(y("c"), -200);
    EXPECT_FALSE(sort->RepositionNow);
    sort->transform()->Find("a")->SetLocalPosition(Vector3(5, 5, 5));
    Frames(1, kPanelFrame);
    EXPECT_EQ(sort->transform()->Find("a")->localPosition(), Vector3(5, 5, 5)) << "once only";

    auto* grid = GameObject::Find("GridParent");
    // Rows of three with steps of 100: Cell4 is column 1 of row 1, so (100, 100, 0), and Cell6
    // starts the third row.
    const Vector3 expected[] = {{0, 0, 0},     {100, 0, 0},   {200, 0, 0}, {0, 100, 0},
                                {100, 100, 0}, {200, 100, 0}, {0, 200, 0}};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(grid->transform()->Find("Cell" + std::to_string(i))->localPosition(), expected[i]) << i;

    auto* carousel = GameObject::Find("Carousel")->GetComponent<F_Carousel>();
    ASSERT_EQ(carousel->carouselItems.size(), 5u);
    EXPECT_EQ(carousel->carouselItems[0]->name(), "Item0_slot");
}

}  // namespace
