/*
 * Runs the shipped menu scene as a whole, to show that its screens, panel and carousel work
 * together as wired in the asset. The fixture copies the scene into the test content, loads it and
 * lets two frames pass; tests then look up objects by name, switch screens from the root canvas
 * and feed pointer events. Transitions take time, so a test waits a number of frames before it
 * relies on a settled panel or row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/Mainscript.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/Panel.h"
#include "menu/widgets/PipController.h"
#include "menu/widgets/RolloutGroup.h"
#include "support/EngineTest.h"

namespace {

/// The shipped test menu scene.
class SampleMenuSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These flags are static and keep their values across scene loads, so they are put back
        // before the scene starts.
        Mainscript::HandleBackKey = true;
        Mainscript::OverrideBackKey = false;
        std::ifstream in(std::filesystem::path(HOVREN_ASSETS_DIR) / "scenes/MenuTreeTest.json");
        std::stringstream text;
        text << in.rdbuf();
        WriteContent("scenes/MenuTreeTest.json", text.str());
        engine::SceneManager::LoadScene("MenuTreeTest");
        Frames(2);
    }
    // Inactive objects are searched too, which is how a hidden header is still found. The first
    // object with the name decides: if it lacks the component, the result is null even if a
    // namesake has it.
    template <class T>
    T* Find(const std::string& name) {
        for (auto* o : engine::GameObject::AllInScenes(true))
            if (o->name() == name) return o->GetComponent<T>();
        return nullptr;
    }
    engine::GameObject* Object(const std::string& name) {
        for (auto* o : engine::GameObject::AllInScenes(true))
            if (o->name() == name) return o;
        return nullptr;
    }
};

TEST_F(SampleMenuSceneTest, TheStoreHeaderIsHiddenOnlyOverItsException) {
    auto* store = Find<BaseUIController>("UIGUIStoreScreen");
    auto* root = Find<Mainscript>("Canvas");
    ASSERT_TRUE(store && root);
    root->SwitchState("UIGUIStoreScreen");
    EXPECT_TRUE(Object("StoreHeader")->activeInHierarchy());
    // Switching to the store from the root goes on to a screen nested inside it, and that inner
    // one is reported as active.
    EXPECT_EQ(Mainscript::ActiveScreen, "StoreNavigationScreen");
    store->SwitchState("WeaponFullScreen");
    EXPECT_FALSE(Object("StoreHeader")->activeSelf());
    // Going back from the exception screen must bring the header up again, not just leave the
    // screen.
    store->HandleBackKey();
    EXPECT_TRUE(Object("StoreHeader")->activeInHierarchy());
    Frames(1);
    EXPECT_TRUE(Object("InfoPanel")->activeInHierarchy()) << "the panel host showed its start-up panel";
    EXPECT_TRUE(Find<Panel>("InfoPanel")->transitioning);
}

TEST_F(SampleMenuSceneTest, TheCarouselLaysOutFiveItemsAndTheDotsFollowIt) {
    auto* row = Find<RolloutGroup>("Carousel");
    auto* dots = Find<PipController>("Dots");
    ASSERT_TRUE(row && dots && ColorManager::Get());
    ASSERT_EQ(row->items().size(), 5u);
    // The items are 200 wide with a spacing of 20: half of the first plus the gap, three full
    // distances of 220, then half of the last, 881 in all.
    EXPECT_EQ(row->maxLength, 1.0f + 100.0f + 20.0f + 3.0f * 220.0f + 100.0f);
    dots->SetUpPips(static_cast<int>(row->items().size()));
    // The dots learn of the change through this event alone, so it is connected before the click.
    row->OnIndexChange.AddListener([dots](int i) { dots->SetCurrentIndex(i); });
    engine::PointerEventData click;
    // The right edge of the screen is far from the centre, yet the row advances by one item, from
    // 0 to 1.
    click.position = {static_cast<float>(engine::Screen::width()), 0.0f};
    row->OnPointerClick(click);
    Frames(180);
    EXPECT_EQ(row->currIndex, 1);
    EXPECT_EQ(dots->m_index, 1);
    EXPECT_NEAR(row->items()[1]->localPosition().x, 0.0f, 0.05f);
    EXPECT_LT(row->items()[0]->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

// The information panel drags up and down through its scroll anchor, and its close button hides it through
// its panel event once the panel has come in.
TEST_F(SampleMenuSceneTest, TheInformationPanelDragsOnItsAnchorAndItsButtonHidesIt) {
    auto* root = Find<Mainscript>("Canvas");
    ASSERT_NE(root, nullptr);
    root->SwitchState("UIGUIStoreScreen");
    // The panel is still moving in right after the switch; dragging and closing are tested once
    // that move has ended.
    Frames(120);
    auto* panel = Find<Panel>("InfoPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    ASSERT_FALSE(panel->transitioning);
    const float z = panel->transform()->localPosition().z;
    engine::PointerEventData pointer;
    pointer.position = {0.0f, 10.0f};
    panel->OnPointerDown(pointer);
    // The pointer travels from 10 to 60, so the panel moves by 50 / 5 = 10, along z rather than y.
    pointer.position = {0.0f, 60.0f};
    panel->OnDrag(pointer);
    EXPECT_NEAR(panel->transform()->localPosition().z, z + 10.0f, 1e-4f) << "a fifth of the pointer's travel";
    panel->OnPointerUp(pointer);

    Object("Close")->GetComponent<engine::Button>()->Press();
    // The button only starts the move out; the object is deactivated when that has finished.
    Frames(120);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden at the end of its move out";
}

}  // namespace
