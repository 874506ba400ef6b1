/*
 * Drives a scrolling strip of items with simulated touches or by writing dragOffset directly, then
 * runs frames and reads back the offset, the slots and the current item. Everything hangs on that
 * one offset: slot i lies at dragOffset + 210 * i until it is held at the radius of 250. Make
 * builds the strip, At turns world points into touch points, and Step measures one frame's
 * movement. An offset written by hand reaches the slots with the next frame, so a frame comes
 * before they are read, while the end tests answer at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/InputDriver.h"
#include "engine/rendering/Camera.h"
#include "hud/controls/F_Carousel.h"
#include "hud/controls/F_CarouselCollider.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Vector2;

constexpr double kCarouselFrame = 0.01;

/// A horizontal carousel of the default settings at the world origin, seen by an orthographic camera that
/// maps one screen pixel to one world unit (the screen centre on the origin).
class CarouselTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(540);
    }
    // Keeps the object inactive until the children and settings are in place, so that the set-up
    // finds them all. The items are created from last to first, so an ascending order in the
    // carousel can only come from its own sorting. Up to ten items the names have one digit, and
    // name order equals number order.
    F_Carousel* Make(int items, bool elastic = true) {
        auto* go = GameObject::Create("Carousel");
        go->SetActive(false);
        for (int i = items - 1; i >= 0; --i)
            GameObject::Create("Item" + std::to_string(i))->transform()->SetParent(go->transform());
        auto* c = go->AddComponent<F_Carousel>();
        c->elasticity = elastic;
        c->ItemsToDisplay = items;
        go->SetActive(true);
        return c;
    }
    /// A screen point at world (x, y).
    static Vector2 At(float x, float y) { return {960 + x, 540 + y}; }
    float Step(F_Carousel* c) {
        const float before = c->dragOffset;
        Frames(1, kCarouselFrame);
        return c->dragOffset - before;
    }
    float SlotX(F_Carousel* c, int i) { return c->carouselItems[i]->localPosition().x; }
};

TEST_F(CarouselTest, SetUpWrapsItemsInSlotsSortedByName) {
    F_Carousel* c = Make(5);
    ASSERT_EQ(c->carouselItems.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c->carouselItems[i]->name(), "Item" + std::to_string(i) + "_slot");
        EXPECT_EQ(c->carouselBaseItems[i]->parent(), c->carouselItems[i].get());
    }
    // At -215 slot 0 lies 215 left of the centre; at -625 slot 4 lies at -625 + 4 * 210 = 215, the
    // mirror image.
    EXPECT_FLOAT_EQ(c->LeftLimit(), -215.0f);
    EXPECT_FLOAT_EQ(c->RightLimit(), -625.0f);
}

// Left limit -215, right limit -625: each end test holds at its limit and beyond it, not inside.
TEST_F(CarouselTest, TheEndTestsHoldFromTheirLimitOutwards) {
    F_Carousel* c = Make(5);
    struct Case {
        float offset;
        bool atLeft, atRight;
    } cases[] = {{-214, true, false},  {-215, true, false}, {-216, false, false},
                 {-624, false, false}, {-625, false, true}, {-626, false, true}};
    for (const auto& row : cases) {
        c->dragOffset = row.offset;
        EXPECT_EQ(c->AtLeftLimit(), row.atLeft) << row.offset;
        EXPECT_EQ(c->AtRightLimit(), row.atRight) << row.offset;
    }
}

TEST_F(CarouselTest, TheOffsetStaysInBoundsOrIsPulledBackHalfWayEachFrame) {
    F_Carousel* c = Make(5, false);
    Frames(1, kCarouselFrame);
    EXPECT_FLOAT_EQ(c->dragOffset, -215.0f);
    EXPECT_FLOAT_EQ(SlotX(c, 0), -215.0f);
    EXPECT_FLOAT_EQ(SlotX(c, 2), 205.0f);
    EXPECT_FLOAT_EQ(SlotX(c, 4), 250.0f) << "raw 625 held at the radius";
    // z keeps the raw distance of 625 that x has lost to the radius.
    EXPECT_FLOAT_EQ(c->carouselItems[4]->localPosition().z, 625.0f);
    EXPECT_EQ(c->CurrentItem(), 1) << "slot 1 at x -5 is within a quarter spacing of the centre";
    c->dragOffset = -1000.0f;
    Frames(1, kCarouselFrame);
    EXPECT_FLOAT_EQ(c->dragOffset, -625.0f);

    c->elasticity = true;
    c->dragOffset = -115.0f;  // 100 above the upper limit
    // Each frame halves the excess over the limit: 100 becomes 50, then 25, which gives -165 and
    // -190.
    Frames(1, kCarouselFrame);
    EXPECT_FLOAT_EQ(c->dragOffset, -165.0f);
    Frames(1, kCarouselFrame);
    EXPECT_FLOAT_EQ(c->dragOffset, -190.0f);
}

TEST_F(CarouselTest, DragsMoveByTheFingerUpToOneSpacingAndCoastAfterRelease) {
    F_Carousel* c = Make(5);
    c->dragOffset = -215.0f;
    Frames(1, kCarouselFrame);
    InputDriver::TouchBegin(0, At(0, 0));
    EXPECT_NEAR(Step(c), 0.0f, 1e-3);
    EXPECT_TRUE(c->drag);
    InputDriver::TouchMove(0, At(-40, 0));
    EXPECT_NEAR(Step(c), -40.0f, 1e-3);
    InputDriver::TouchMove(0, At(-340, 0));
    EXPECT_NEAR(Step(c), -210.0f, 1e-3) << "300 units in a frame move one spacing";
    EXPECT_TRUE(c->IsMoving());
    // The move and the release fall in the same frame, and the last 40 units still count; they
    // also become the coasting speed.
    InputDriver::TouchMove(0, At(-380, 0));
    InputDriver::TouchEnd(0);
    EXPECT_NEAR(Step(c), -40.0f, 1e-3);
    // The first free frame repeats the full speed, and the next two keep 95 percent of the one
    // before: 40, 38, 36.1. IsMoving is already false afterwards, although the strip still coasts.
    for (float expected : {-40.0f, -38.0f, -36.1f}) EXPECT_NEAR(Step(c), expected, 1e-3);
    EXPECT_FALSE(c->IsMoving());
    // By decay alone the speed is about 40 * 0.95^113 = 0.12 after these frames, just above the
    // cut-off; it passes 0.1 near the 117th coasting frame, within the next ten.
    Frames(110, kCarouselFrame);
    EXPECT_NE(c->dragVelocity, 0.0f);
    Frames(10, kCarouselFrame);
    EXPECT_EQ(c->dragVelocity, 0.0f) << "stops once below 0.1";
}

TEST_F(CarouselTest, ATouchThatBeganOutsideTheAreaNeverDrags) {
    F_Carousel* c = Make(5);
    c->dragOffset = -215.0f;
    Frames(1, kCarouselFrame);
    const float start = c->dragOffset;
    // The place where the touch began decides. The area reaches 240 above the centre, so this
    // finger lands 60 outside it, and sliding in later does not count.
    InputDriver::TouchBegin(0, At(0, 300));  // above the 480-high area
    Frames(1, kCarouselFrame);
    for (float x : {0.0f, -40.0f, -80.0f}) {
        InputDriver::TouchMove(0, At(x, 0));
        Frames(1, kCarouselFrame);
    }
    EXPECT_FALSE(c->drag);
    EXPECT_FLOAT_EQ(c->dragOffset, start);
}

TEST_F(CarouselTest, AnAcrossMovementDragsTheItemOutAndReleaseReturnsIt) {
    // The dragged item is counted from the touch area's left edge taken at world x 0.
    F_Carousel* c = Make(5);
    c->transform()->SetPosition({320, 0, 0});
    c->dragOffset = -215.0f;
    Frames(1, kCarouselFrame);
    // Item 0 sits at 320 - 215 = 105 in the world, hence the x of this touch.
    InputDriver::TouchBegin(0, At(105, 0));  // over item 0
    Frames(1, kCarouselFrame);
    // 20 up against 2 sideways makes this a movement across the strip, so the item follows the
    // finger and the strip does not.
    InputDriver::TouchMove(0, At(107, 20));
    Frames(3, kCarouselFrame);
    EXPECT_TRUE(c->dragIcon);
    EXPECT_EQ(c->iconIndex, 0);
    EXPECT_GT(c->carouselBaseItems[0]->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(c->dragOffset, -215.0f) << "the strip holds still";
    InputDriver::TouchEnd(0);
    Frames(2, kCarouselFrame);
    EXPECT_EQ(c->carouselBaseItems[0]->localPosition(), engine::Vector3::zero());
}

TEST_F(CarouselTest, ScrollingToAnItemEndsAlsoWhenTheBoundsHoldItShort) {
    F_Carousel* c = Make(5);
    c->dragOffset = -215.0f;
    Frames(1, kCarouselFrame);
    c->ShowItem(2, true);
    EXPECT_EQ(c->CurrentItem(), 2);
    EXPECT_FALSE(c->lookingForItem);

    // Item 0 can never reach the centre: the upper limit keeps it 115 to the left.
    c->ShowItem("Item0", true);
    EXPECT_FALSE(c->lookingForItem) << "the scroll-to ends in the same frame";
    EXPECT_TRUE(c->IsInputEnabled());
    c->elasticity = false;
    c->ShowItem(0, false);
    Frames(3, kCarouselFrame);
    EXPECT_FALSE(c->lookingForItem);

    c->ShowItem("Nothing", false);
    c->ShowItem(7, false);
    EXPECT_TRUE(Logged("Could not find: Nothing in carousel."));
    EXPECT_TRUE(Logged("Invalid index 7 in carousel."));
}

TEST_F(CarouselTest, ALayoutChangeResetsTheOffsetAndKeepsTheWindowInTheList) {
    F_Carousel* c = Make(3);
    Frames(1, kCarouselFrame);
    // Written straight into the field, so the carousel has to pick the change up in its next
    // frame. Three items in two rows take two columns, which makes four cells but only three
    // slots.
    c->_numRows = 2;
    Frames(1, kCarouselFrame);
    EXPECT_EQ(c->lastNumRows, 2);
    EXPECT_GE(c->GetFirstVisibleIndex(), 0);
    EXPECT_LE(c->GetFirstVisibleIndex(), 2) << "index 3 would lie past the last of three slots";
    EXPECT_LE(c->GetFirstVisibleIndex(), c->GetLastVisibleIndex());

    F_Carousel* wide = Make(10);
    Frames(1, kCarouselFrame);
    wide->dragOffset = -400.0f;
    wide->_numColumns = 4;
    Frames(1, kCarouselFrame);
    EXPECT_EQ(wide->lastNumColumns, 4);
    EXPECT_GE(wide->GetFirstVisibleIndex(), 2);
}

TEST_F(CarouselTest, ALockHoldsEverythingInPlace) {
    F_Carousel* c = Make(5);
    Frames(1, kCarouselFrame);
    c->SetLock(true);
    c->dragOffset = 500.0f;
    Frames(3, kCarouselFrame);
    EXPECT_FLOAT_EQ(c->dragOffset, 500.0f);
    c->SetLock(false);
    Frames(1, kCarouselFrame);
    EXPECT_LT(c->dragOffset, 500.0f);
}

}  // namespace

namespace {

TEST_F(CarouselTest, SnappingPullsTheOffsetToTheNearestColumn) {
    F_Carousel* c = Make(7);
    c->dragOffset = -380.0f;
    Frames(1, kCarouselFrame);  // the snap goes by the current item of the last placement
    // -380 puts slot 2 at 40, inside the quarter spacing of 52.5, so item 2 is current before
    // snapping is switched on.
    ASSERT_EQ(c->CurrentItem(), 2);
    c->snapToNearest = true;
    Frames(40, kCarouselFrame);
    EXPECT_NEAR(c->dragOffset, -420.0f, 0.01f) << "within half a spacing of item 2's column";
    EXPECT_EQ(c->CurrentItem(), 2);
    EXPECT_EQ(c->GetCurrentItem(), c->carouselBaseItems[2].get());
    EXPECT_TRUE(c->HasCurrentItemChanged());
    // Reading the change also clears it, so one change is reported once.
    EXPECT_FALSE(c->HasCurrentItemChanged());
    // Slot 2 now lies at -110 and slot 3 at 100, so item 3 is nearer and its column is -3 * 210 =
    // -630.
    c->dragOffset = -530.0f;
    Frames(40, kCarouselFrame);
    EXPECT_NEAR(c->dragOffset, -630.0f, 0.01f) << "beyond it, one column on";
    EXPECT_EQ(c->CurrentItem(), 3);
}

TEST_F(CarouselTest, WithARequiredColliderOnlyAPressOnItStartsADrag) {
    F_Carousel* c = Make(5);
    auto* area = GameObject::Create("Area")->AddComponent<F_CarouselCollider>();
    c->collider = area;
    c->requireCollider = true;
    c->dragOffset = -215.0f;
    Frames(1, kCarouselFrame);
    // The finger is inside the touch area, but with requireCollider set that is not enough; the
    // collider's own press must come too.
    InputDriver::TouchBegin(0, At(0, 0));
    Frames(1, kCarouselFrame);
    InputDriver::TouchMove(0, At(-40, 0));
    Frames(1, kCarouselFrame);
    EXPECT_FALSE(c->drag);
    area->gameObject()->SendMessage("OnPress");
    Frames(1, kCarouselFrame);
    EXPECT_TRUE(c->drag);
    InputDriver::TouchMove(0, At(-80, 0));
    EXPECT_NEAR(Step(c), -40.0f, 1e-3);
    area->gameObject()->SendMessage("OnRelease", true);
    Frames(1, kCarouselFrame);
    EXPECT_FALSE(c->drag);
    // No release is sent after this press, so only the disabling can clear it.
    area->OnPress();
    area->gameObject()->SetActive(false);
    EXPECT_FALSE(area->isDown) << "disabling clears the press";
}

TEST_F(CarouselTest, ItemsCanBeRemovedAndTheStripEmptied) {
    F_Carousel* c = Make(5);
    Frames(1, kCarouselFrame);
    engine::GameObject* third = c->carouselBaseItems[2]->gameObject();
    c->RemoveItem(third);
    EXPECT_EQ(c->carouselBaseItems.size(), 4u);
    c->DeleteCarouselItems();
    EXPECT_TRUE(c->IsLocked());
    EXPECT_TRUE(c->carouselItems.empty());
    // The list is empty at once, while the slot objects are given a frame to be destroyed.
    Frames(1, kCarouselFrame);
    EXPECT_EQ(c->transform()->childCount(), 0);
    c->Setup(true);
    EXPECT_FLOAT_EQ(c->LeftLimit(), 0.0f) << "no slots: both limits 0";
}

}  // namespace
