/*
 * Runs the menu's layout widgets inside a headless scene and checks what they leave on transforms,
 * texts and components. Most tests build bare objects in code, set the widget's public fields,
 * then let it act through a direct call, by activating its object, or by stepping frames. Where a
 * widget reads its fields on activation, the object is kept inactive until they are filled. Some
 * widgets take input from shared state such as the current language, the screen size or a
 * GlobalManager, so that state is set before the widget runs. Two further fixtures cover the
 * language source switch and the draggable anchor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/foundations/LocalizationManager.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/widgets/ControlShifter.h"
#include "menu/widgets/CounterIncrementDecrement.h"
#include "menu/widgets/Instantiation.h"
#include "menu/widgets/LayoutUpdater.h"
#include "menu/widgets/LetterSpaceConfig.h"
#include "menu/widgets/Mystique.h"
#include "menu/widgets/ScrollAnchor.h"
#include "menu/widgets/StarRating.h"
#include "menu/widgets/StarRatingData.h"
#include "menu/widgets/UpdateTransform.h"
#include "menu/widgets/ViewportHandler.h"
#include "support/EngineTest.h"

namespace {

class LayoutComponentsTest : public testsupport::EngineTest {
protected:
    // Creates the object with a RectTransform as its transform, so RectOf gives a usable pointer
    // for it. Passing false to SetParent keeps the local values rather than the world pose.
    static engine::GameObject* Rect(const char* name, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Yields null for an object whose transform is not a RectTransform, so it is meant for objects
    // made by Rect.
    static engine::RectTransform* RectOf(engine::GameObject* go) {
        return dynamic_cast<engine::RectTransform*>(go->transform());
    }
};

// Ranges overlap on purpose to show that row order decides: 100 fits rows one and two and gives 1
// star, 160 fits rows two and three and gives 2. The five stars come from 201 on, where the second
// row no longer matches.
TEST_F(LayoutComponentsTest, StarsFollowTheFirstRowWhoseInclusiveRangeHoldsThePower) {
    WriteContent("Resources/GameData/Stars.json", R"({"type":"StarRatingData","m_Rating":[
        {"m_Stars":1,"m_MinRange":0,"m_MaxRange":100},{"m_Stars":2,"m_MinRange":100,"m_MaxRange":200},
        {"m_Stars":5,"m_MinRange":150,"m_MaxRange":300}]})");
    auto* gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
    gm->m_ratingData = engine::Resources::Load<StarRatingData>("GameData/Stars");
    ASSERT_TRUE(gm->m_ratingData);
    auto* row = engine::GameObject::Create("Row")->AddComponent<StarRating>();
    for (int i = 0; i < 5; ++i) row->m_Stars.emplace_back(engine::GameObject::Create("Star"));
    // Counts active star objects, so the test checks the visible row as well as the stored
    // m_Rating.
    auto shown = [&] {
        int n = 0;
        for (auto& s : row->m_Stars) n += s->activeSelf() ? 1 : 0;
        return n;
    };
    // The powers run upwards on one widget, so each call starts from the stars left by the call
    // before. 301 lies past the last range and is still expected to show the five stars that 300
    // had set.
    for (const auto& [power, stars] : std::vector<std::pair<int, int>>{
             {0, 1}, {100, 1}, {101, 2}, {160, 2}, {201, 5}, {300, 5}, {301, 5}}) {
        row->SetRating(power);
        EXPECT_EQ(row->m_Rating, stars) << power;
        EXPECT_EQ(shown(), stars) << power;
    }
}

// The table keys differ in case from the language names on purpose: "english" must match "English"
// and "KOREAN" must match "Korean". Pads and scales are separate tables, so English can have a pad
// of 2.5 and no scale.
TEST_F(LayoutComponentsTest, LetterSpacingFollowsTheCurrentLanguageIgnoringCase) {
    auto* config = LetterSpaceConfig::sharedInstance();
    config->LanguagePads = {{"english", 2.5f}, {"Korean", 4.0f}};
    config->LanguageScales = {{"KOREAN", 0.9f}};
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_FLOAT_EQ(LetterSpaceConfig::GetPad(), 2.5f);
    // Starts at -1 so that the later check for 0 proves GetScale writes its output even when it
    // returns false.
    float scale = -1;
    EXPECT_FALSE(LetterSpaceConfig::GetScale(scale));
    EXPECT_EQ(scale, 0.0f);
    LocalizationManager::SetCurrentLanguage("Korean");
    EXPECT_FLOAT_EQ(LetterSpaceConfig::GetPad(), 4.0f);
    EXPECT_TRUE(LetterSpaceConfig::GetScale(scale));
    EXPECT_FLOAT_EQ(scale, 0.9f);
    // Thai is in neither table, and a language without a pad entry gives 0.
    LocalizationManager::SetCurrentLanguage("Thai");
    EXPECT_EQ(LetterSpaceConfig::GetPad(), 0.0f);
}

// The counter compares for equality, not for having reached the end. Steps of 1 go 1, 2, 3 and
// stop; steps of 2 go 2, 4, 6 and never equal 3, so the end value must be a whole number of steps
// away.
TEST_F(LayoutComponentsTest, ACounterStopsOnlyWhenItMeetsItsEndValueExactly) {
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<CounterIncrementDecrement>();
    counter->m_counterEndValue = 3;
    counter->m_incrementFactor = 1;
    counter->m_incrementSpeed = 0.1f;
    counter->StartCounterAnim();
    // One frame of 0.01 s is far shorter than the 0.1 s interval, so a value of 1 here can only
    // come from a step made without waiting.
    Frames(1, 0.01);
    EXPECT_EQ(counter->GetCounterValue(), 1.0f) << "the first step is at once";
    // A hundred frames of 0.01 s cover about ten intervals, while two more steps are enough to
    // reach 3. The spare time shows that the value stays there.
    Frames(100, 0.01);
    EXPECT_EQ(counter->GetCounterValue(), 3.0f);
    EXPECT_FALSE(counter->IsInvoking("IncrementCounter"));

    auto* over = engine::GameObject::Create("Over")->AddComponent<CounterIncrementDecrement>();
    over->m_counterEndValue = 3;
    over->m_incrementFactor = 2;
    over->m_incrementSpeed = 0.1f;
    over->StartCounterAnim();
    Frames(100, 0.01);
    EXPECT_GT(over->GetCounterValue(), 3.0f) << "passing over the end value keeps counting";
    EXPECT_TRUE(over->IsInvoking("IncrementCounter"));
}

// 2160 by 1080 is exactly 2:1 and gives an inset of 55 on the left and right; 1920 by 1080 is
// about 1.78:1 and gives none. The vertical offsets stay 0 in both cases.
TEST_F(LayoutComponentsTest, TheViewIsInsetOnlyOnTwoToOneScreens) {
    for (const auto& [w, h, inset] :
         std::vector<std::tuple<int, int, float>>{{2160, 1080, 55}, {1920, 1080, 0}}) {
        // The size is set before the aspect and viewport components are added, so both see the new
        // screen from their first frame.
        engine::Screen::SetSize(w, h);
        engine::GameObject::Create("Aspect")->AddComponent<AspectRatioHandler>();
        auto* canvas = Rect("Canvas");
        RectOf(canvas)->SetSizeDelta({1000, 500});
        auto* view = Rect("View", canvas);
        // Anchors at the parent's corners with a zero size delta make both offsets start at 0. Any
        // offset read later is therefore the inset itself: 55 a side leaves 890 of the canvas
        // width of 1000.
        RectOf(view)->SetAnchorMin({0, 0});
        RectOf(view)->SetAnchorMax({1, 1});
        RectOf(view)->SetSizeDelta({0, 0});
        view->AddComponent<ViewportHandler>();
        Frames(1);
        EXPECT_EQ(RectOf(view)->offsetMin(), engine::Vector2(inset, 0)) << w;
        EXPECT_EQ(RectOf(view)->offsetMax(), engine::Vector2(-inset, 0)) << w;
    }
}

// Placement 2 means right; 1 and the unknown value 7 both end on the left, so left is the
// fallback.
TEST_F(LayoutComponentsTest, TheFireControlSitsOnTheSideTheSettingNames) {
    for (const auto& [placement, right] :
         std::vector<std::pair<int, bool>>{{2, true}, {1, false}, {7, false}}) {
        auto* gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        gm->m_gameData = std::make_shared<GameDataManager>();
        gm->m_gameData->m_fireBtnPlacement = placement;
        auto* left = Rect("Left");
        auto* rightHolder = Rect("Right");
        auto* fire = Rect("Fire");
        // A position other than zero is needed to show that changing the parent keeps the anchored
        // position instead of resetting it or recomputing it from the world pose.
        RectOf(fire)->SetAnchoredPosition({12, 3});
        auto* shifter = fire->AddComponent<ControlShifter>();
        shifter->leftParent = RectOf(left);
        shifter->rightParent = RectOf(rightHolder);
        shifter->child = RectOf(fire);
        Frames(1);
        EXPECT_EQ(shifter->flag, right) << placement;
        EXPECT_EQ(fire->transform()->parent(), (right ? rightHolder : left)->transform()) << placement;
        EXPECT_EQ(RectOf(fire)->anchoredPosition(), engine::Vector2(12, 3)) << "local values kept";
        // Removed at once, not at the end of a frame, so the manager of this pass is gone before
        // the next pass creates its own.
        engine::Object::DestroyImmediate(gm->gameObject());
    }
}

// Enabling applies the preset and disabling restores a saved pose. That pose is taken at the first
// enabling and not refreshed, so a camera moved to (7, 7, 7) in between still returns to (1, 2,
// 3).
TEST_F(LayoutComponentsTest, TheCameraTakesThePresetPoseWhileEnabledAndItsFirstPoseAfter) {
    auto* camera = engine::GameObject::Create("Camera_3d_MiniLoadOut");
    camera->transform()->SetPosition({1, 2, 3});
    auto* go = engine::GameObject::Create("Loadout");
    // Adding the component to an active object would enable it with its pose unset, so the object
    // stays inactive until position and rotation are filled.
    go->SetActive(false);
    auto* pose = go->AddComponent<UpdateTransform>();
    pose->position = {0, 5, -10};
    pose->rotation = {10, 0, 0};
    go->SetActive(true);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(0, 5, -10));
    go->SetActive(false);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(1, 2, 3));
    camera->transform()->SetPosition({7, 7, 7});
    go->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(1, 2, 3))
        << "the first enabling's pose for life";
}

// The expected 100 is the tracked width of 120 less its local x of 20. Hiding the tracked object
// brings the preferred width to 0, so the label stops reserving room for it.
TEST_F(LayoutComponentsTest, AWidthFollowsTheTrackedRectangleAndZeroWhileItIsHidden) {
    auto* parent = Rect("Bar");
    RectOf(parent)->SetSizeDelta({500, 50});
    auto* tracked = Rect("Tag", parent);
    RectOf(tracked)->SetSizeDelta({120, 40});
    tracked->transform()->SetLocalPosition({20, 0, 0});
    auto* label = Rect("Label", parent);
    auto* element = label->AddComponent<engine::LayoutElement>();
    auto* updater = label->AddComponent<LayoutUpdater>();
    updater->rectTransform = RectOf(tracked);
    Frames(1);
    EXPECT_FLOAT_EQ(element->preferredWidth(), 100.0f);
    tracked->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(element->preferredWidth(), 0.0f);

    // Without a LayoutElement on its object the updater has nothing to write to, and it disables
    // itself by the end of the first frame.
    auto* bare = Rect("Bare", parent)->AddComponent<LayoutUpdater>();
    Frames(1);
    EXPECT_FALSE(bare->enabled()) << "no layout element: switched off";
}

TEST_F(LayoutComponentsTest, CopiesAreMadeOnTheFirstFrameAndObjectsReparentOnTop) {
    auto* original = engine::GameObject::Create("Star");
    // The copy is taken from an inactive object, which is why the search below passes true to take
    // in inactive objects as well.
    original->SetActive(false);
    auto* host = engine::GameObject::Create("Host");
    auto* maker = host->AddComponent<Instantiation>();
    maker->sceneObjects = {original, nullptr};
    Frames(1);
    int copies = 0;
    for (auto* go : engine::GameObject::AllInScenes(true)) copies += go->name() == "Star(Clone)" ? 1 : 0;
    EXPECT_EQ(copies, 1) << "one copy; an empty entry is skipped";
    original->transform()->SetLocalPosition({4, 0, 0});
    maker->InstanciateSceneObject(original);
    // A count of one also shows that the copy made on the first frame was not placed under the
    // host; the single child comes from the call above.
    ASSERT_EQ(host->transform()->childCount(), 1);
    EXPECT_EQ(host->transform()->GetChild(0)->localPosition(), engine::Vector3(4, 0, 0));

    auto* top = engine::GameObject::Create("Top");
    // Top already has a child, so finding the host at index 1 proves it was added last and not
    // first.
    engine::GameObject::Create("Other")->transform()->SetParent(top->transform());
    host->transform()->SetPosition({9, 9, 9});
    maker->SetParentAsLastSibling(top);
    EXPECT_EQ(top->transform()->GetChild(1), host->transform());
    // The world position survives the new parent, unlike the fire control above, which keeps its
    // local values.
    EXPECT_EQ(host->transform()->position(), engine::Vector3(9, 9, 9));
}

// Covers a full cycle: copy the source's size, components and children onto the ghost, remove
// them, then copy again in child-only mode. The ghost's own Mystique and tween must outlive the
// removal, so the widget has to tell its own components from the copied ones.
TEST_F(LayoutComponentsTest, AnIllusionCopiesTheLookOnceAndDropsItAgain) {
    auto* source = Rect("Source");
    RectOf(source)->SetSizeDelta({80, 40});
    source->AddComponent<engine::Image>()->color = engine::Color(1, 0, 0, 1);
    // Source and ghost both carry a tween. The later count of one therefore means that the ghost's
    // own is there and the source's was left out.
    source->AddComponent<engine::TweenAnimation>();
    auto* child = Rect("Caption", source);
    child->AddComponent<engine::Text>()->SetText("Hello");
    RectOf(child)->SetAnchoredPosition({5, 6});
    auto* grandchild = Rect("Icon", child);
    grandchild->AddComponent<engine::Image>();

    auto* ghost = Rect("Ghost");
    auto* look = ghost->AddComponent<Mystique>();
    auto* ownTween = ghost->AddComponent<engine::TweenAnimation>();
    look->m_objectToClone = source;
    look->CloneMe();
    // The second call runs while the illusion is already on and must change nothing; otherwise the
    // ghost would have two images and two children.
    look->CloneMe();
    EXPECT_TRUE(look->m_inIllusion);
    EXPECT_EQ(RectOf(ghost)->sizeDelta(), engine::Vector2(80, 40));
    ASSERT_EQ(ghost->GetComponents<engine::Image>().size(), 1u) << "copied once";
    EXPECT_EQ(ghost->GetComponent<engine::Image>()->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ghost->GetComponents<engine::TweenAnimation>().size(), 1u) << "tweens are never copied";
    ASSERT_EQ(ghost->transform()->childCount(), 1);
    auto* copied = ghost->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copied->GetComponent<engine::Text>()->text(), "Hello");
    EXPECT_EQ(RectOf(copied)->anchoredPosition(), engine::Vector2(5, 6));
    EXPECT_EQ(copied->transform()->childCount(), 1) << "children cloned recursively";

    look->RemoveTheIllusion();
    // Destroyed objects and components go at the end of a frame, so one frame must pass before the
    // ghost is checked for leftovers.
    Frames(1);
    EXPECT_FALSE(look->m_inIllusion);
    EXPECT_EQ(ghost->transform()->childCount(), 0);
    EXPECT_EQ(ghost->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(ghost->GetComponent<engine::TweenAnimation>(), ownTween);
    EXPECT_EQ(ghost->GetComponent<Mystique>(), look);

    // In this mode the ghost takes the look of Caption, the source's first child, so the Text
    // lands on the ghost itself and not on a child of it.
    look->m_copyChildOnly = true;
    look->CloneMe();
    EXPECT_EQ(ghost->GetComponent<engine::Text>()->text(), "Hello") << "the first child is the source";
}

}  // namespace

#include "engine/platform/Application.h"
#include "menu/widgets/FontSwitcher.h"

namespace {

// Adds nothing to the base; it gives these tests their own suite name.
class FontSwitcherTest : public testsupport::EngineTest {};

// The device language chooses the file and the current language chooses the column. French reads
// the English file and keeps its own column, while Japanese has no column there and drops back to
// English.
TEST_F(FontSwitcherTest, TheSystemLanguagePicksTheSourceAndOtherLanguagesFallBackToEnglish) {
    WriteContent("Resources/Loc/En.csv", "Key,English,French\nkey_hello,Hello,Bonjour\n");
    WriteContent("Resources/Loc/Ko.csv", "Key,English,Korean\nkey_hello,Hello,Annyeong\n");
    using L = engine::SystemLanguage;
    // One device language with the current language before and after activation, and the text
    // expected for key_hello.
    struct Case {
        L device;
        std::string before, after, hello;
    };
    for (const auto& c : std::vector<Case>{{L::Korean, "Korean", "Korean", "Annyeong"},
                                           {L::French, "French", "French", "Bonjour"},
                                           {L::Japanese, "Japanese", "English", "Hello"}}) {
        engine::Application::SetSystemLanguage(c.device);
        LocalizationManager::SetCurrentLanguage(c.before);
        auto* go = engine::GameObject::Create("Fonts");
        // The switcher does its work on activation, so the three source paths must be in place
        // before the object is switched on.
        go->SetActive(false);
        auto* fonts = go->AddComponent<FontSwitcher>();
        fonts->m_englishSource = "Loc/En";
        fonts->m_koreanSource = "Loc/Ko";
        fonts->m_chineseSource = "Loc/Zh";
        go->SetActive(true);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.after);
        EXPECT_EQ(LocalizationManager::GetTranslation("key_hello"), c.hello);
        // Passes share the manager's static state, so a size of one shows that a new source
        // replaces the one before it instead of joining it.
        EXPECT_EQ(LocalizationManager::Sources().size(), 1u);
    }
    // No Loc/Zh file is written, so this load fails. The Japanese case ran last and left the
    // English source and language in place, which is why the text is still "Hello".
    engine::Application::SetSystemLanguage(L::ChineseTraditional);
    auto* go = engine::GameObject::Create("Fonts");
    go->SetActive(false);
    go->AddComponent<FontSwitcher>()->m_chineseSource = "Loc/Zh";
    go->SetActive(true);
    EXPECT_TRUE(Logged("no localisation source Loc/Zh"));
    EXPECT_EQ(LocalizationManager::GetTranslation("key_hello"), "Hello") << "the current source stays";
}

}  // namespace

namespace {

class ScrollAnchorTest : public testsupport::EngineTest {};

// The position is measured on world y but the correction runs along the object's own z. With y at
// -3 and min at 0 the shortfall is 3: untilted, z goes from 2 to 5 and y stays; tilted by 90
// degrees, the move lies on the y axis.
TEST_F(ScrollAnchorTest, AVerticalReleaseBelowMinMovesAlongItsOwnZByTheShortfall) {
    for (const float tilt : {0.0f, -90.0f}) {
        auto* go = engine::GameObject::Create("Anchor");
        go->transform()->SetRotation(engine::Quaternion::Euler(tilt, 0.0f, 0.0f));
        go->transform()->SetPosition(engine::Vector3(1.0f, -3.0f, 2.0f));
        auto* anchor = go->AddComponent<ScrollAnchor>();
        anchor->dir = ScrollAnchor::Direction::Vertical;
        anchor->min = 0.0f;
        anchor->max = 10.0f;
        anchor->OnMouseDown({0.0f, 0.0f});
        EXPECT_TRUE(anchor->dragging);
        anchor->OnMouseUp();
        EXPECT_FALSE(anchor->dragging);
        const auto moved = go->transform()->position() - engine::Vector3(1.0f, -3.0f, 2.0f);
        const auto ownZ = go->transform()->forward();
        EXPECT_NEAR(moved.x, 3.0f * ownZ.x, 1e-4f) << tilt;
        EXPECT_NEAR(moved.y, 3.0f * ownZ.y, 1e-4f) << tilt;
        EXPECT_NEAR(moved.z, 3.0f * ownZ.z, 1e-4f) << tilt;
        // Checks the setup itself: the tilt must really turn the forward axis onto y, or both
        // passes would test the same case.
        EXPECT_NEAR(std::abs(ownZ.y), tilt == 0.0f ? 0.0f : 1.0f, 1e-4f);
    }
}

// The pointer moves 50 and then 10 along x, 60 in all, and a fifth of that is 12. The detour to y
// 40 has no effect. The direction is not set here, so the test relies on horizontal being the
// default.
TEST_F(ScrollAnchorTest, AHorizontalDragMovesAFifthAlongItsOwnXAndAReleaseInsideStays) {
    auto* go = engine::GameObject::Create("Anchor");
    // A quarter turn about y takes the object's own x axis off world x, so a move along world x
    // would fail the check.
    go->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* anchor = go->AddComponent<ScrollAnchor>();
    anchor->min = -100.0f;
    anchor->max = 100.0f;
    anchor->OnMouseDown({10.0f, 0.0f});
    anchor->OnMouseDrag({60.0f, 40.0f});
    anchor->OnMouseDrag({70.0f, 0.0f});
    const auto expected = go->transform()->right() * 12.0f;
    EXPECT_NEAR((go->transform()->position() - expected).magnitude(), 0.0f, 1e-4f);
    anchor->OnMouseUp();
    EXPECT_NEAR((go->transform()->position() - expected).magnitude(), 0.0f, 1e-4f) << "inside the bounds";
}

}  // namespace
