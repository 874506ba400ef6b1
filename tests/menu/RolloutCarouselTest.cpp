/*
 * Tests the carousel widget: its smoothing function and default curves on their own, then layout,
 * spinning, clicks, drags, fading and automatic steps on a row built in a canvas. The row has one
 * cursor, cursorX, from which the item positions follow; local x = 0 is the focus point. Input
 * changes the cursor or the target index, and frames then carry the row through spin, glide and
 * snap until it rests. Listeners attached before the first frame record focus and index events in
 * order, and the tests compare these with the positions reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/widgets/RolloutGroup.h"
#include "support/EngineTest.h"

namespace {

/// A carousel 1000 wide at the origin of a canvas, with `n` items 100 wide (spacing 10), each faded by
/// a group-opacity component; it records its events.
class RolloutCarouselTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With a screen 1000 by 600, the centre of the row lies at pointer position (500, 300),
        // which the click tests count from.
        engine::Screen::SetSize(1000, 600);
    }
    // May be called again in one test after a world reset: it clears the recorded events and
    // points row at the new carousel.
    RolloutGroup* Build(int n, bool loop = false) {
        events.clear();
        indexes.clear();
        auto* canvas = engine::GameObject::Create("Canvas", engine::TypeInfo::Of<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        Rect(canvas)->m_SizeDelta = {1000.0f, 200.0f};
        auto* rowObject = engine::GameObject::Create("Row", engine::TypeInfo::Of<engine::RectTransform>());
        rowObject->transform()->SetParent(canvas->transform(), false);
        Rect(rowObject)->m_SizeDelta = {1000.0f, 200.0f};
        row = rowObject->AddComponent<RolloutGroup>();
        row->loop = loop;
        for (int i = 0; i < n; ++i) {
            auto* item = engine::GameObject::Create("Item" + std::to_string(i),
                                                    engine::TypeInfo::Of<engine::RectTransform>());
            Rect(item)->m_SizeDelta = {100.0f, 100.0f};
            item->AddComponent<engine::CanvasGroup>();
            item->transform()->SetParent(rowObject->transform(), false);
        }
        // The listeners go on before the first frame, so the initial "focus Item0" and the first
        // index are recorded as well.
        row->OnFocus.AddListener([this](engine::GameObject* go) { events.push_back("focus " + go->name()); });
        row->OutOfFocus.AddListener(
            [this](engine::GameObject* go) { events.push_back("out " + go->name()); });
        row->SpecificOutOfFocus.AddListener(
            [this](engine::GameObject* go) { events.push_back("specific " + go->name()); });
        row->OnIndexChange.AddListener([this](int i) { indexes.push_back(i); });
        Frames(1);
        return row;
    }
    static engine::RectTransform* Rect(engine::GameObject* go) {
        return dynamic_cast<engine::RectTransform*>(go->transform());
    }
    float X(int i) { return row->items()[static_cast<std::size_t>(i)]->localPosition().x; }
    // Matches at the start of the text only, so "out " doesn't count a "specific Item0" entry.
    int Count(const std::string& prefix) {
        int c = 0;
        for (const auto& e : events) c += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return c;
    }
    /// Runs frames until the row rests (no spin, glide or snap), at most `limit`.
    void RunToRest(int limit = 2000) {
        for (int i = 0;
             i < limit && (row->eTime > 0.0f || row->underInertia || row->canClamp || row->animate); ++i)
            Frames(1);
    }
    RolloutGroup* row = nullptr;
    std::vector<std::string> events;
    std::vector<int> indexes;
};

// The velocity is passed by reference and updated by each call, so a caller must keep it between
// steps.
TEST(RolloutSmoothing, IsCriticallyDampedAndNeverPassesTheTarget) {
    float v = 0.0f;
    // omega 5, x 0.5, k = 1 / 1.649375; u = 5; v = -25 k; value = 15 k.
    EXPECT_NEAR(RolloutGroup::Smooth(10.0f, 0.0f, v, 0.4f, 0.1f), 9.094354f, 1e-5f);
    EXPECT_NEAR(v, -15.157257f, 1e-4f);
    // With v = -100 the step is (-100 + 5 x 0.5) x 0.1 = -9.75, which would land at (0.5 - 9.75) /
    // 1.649375, about -5.6. That is past the target, so the result is the target itself and the
    // velocity drops to 0.
    v = -100.0f;
    EXPECT_EQ(RolloutGroup::Smooth(0.5f, 0.0f, v, 0.4f, 0.1f), 0.0f);
    EXPECT_EQ(v, 0.0f);
    v = 0.0f;
    EXPECT_NEAR(RolloutGroup::Smooth(1.0f, 0.0f, v, 0.0f, 0.1f), 0.0f, 1e-5f)
        << "a time of 0 counts as 0.0001";
}

TEST(RolloutCurves, TheDefaultsHaveFlatTangents) {
    RolloutGroup group;
    EXPECT_NEAR(group.blendScale.Evaluate(0.25f), 0.84375f, 1e-5f);  // 1 - (3t^2 - 2t^3)
    EXPECT_NEAR(group.accleration.Evaluate(0.5f), 0.5f, 1e-5f);
    // The rising curve is 3t^2 - 2t^3: at 0.1 this gives 0.03 - 0.002 = 0.028, where a straight
    // line would give 0.1.
    EXPECT_NEAR(group.accleration.Evaluate(0.1f), 0.028f, 1e-5f);
    EXPECT_EQ(group.alphaCurve.Evaluate(3.0f), 0.0f) << "outside [0, 1] the end value holds";
    EXPECT_EQ(group.alphaCurve.Evaluate(-1.0f), 1.0f);
}

TEST_F(RolloutCarouselTest, TheRowLengthAndTheCursorBounds) {
    Build(0);
    EXPECT_EQ(row->maxLength, 1.0f);
    EXPECT_EQ(row->amplitude, 0.5f);
    // An empty row must survive many frames without reporting an index other than 0.
    Frames(200);
    EXPECT_TRUE(indexes.empty() || indexes == std::vector<int>{0});

    // Drops the previous canvas and row, so that each size is measured on a world holding a single
    // carousel.
    engine::World::Reset();
    Build(1);
    EXPECT_EQ(row->maxLength, 51.0f) << "1 + w / 2";
    // A row that doesn't loop keeps its cursor between -maxLength and 0; the values on both sides
    // of that range are pulled to the nearer end.
    row->cursorX = -80.0f;
    row->SetLayoutHorizontal();
    EXPECT_EQ(row->cursorX, -51.0f);
    row->cursorX = 10.0f;
    row->SetLayoutHorizontal();
    EXPECT_EQ(row->cursorX, 0.0f);

    engine::World::Reset();
    Build(5);
    EXPECT_EQ(row->maxLength, 441.0f) << "1 + (50 + 10) + 3 x 110 + 50";
    ASSERT_EQ(events, std::vector<std::string>{"focus Item0"});
    events.clear();
    // Item i sits at cursorX + 110 i, so -220 brings Item2 to 0. The item losing the focus is
    // reported before the one gaining it.
    row->cursorX = -220.0f;
    row->SetLayoutHorizontal();
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2), X(3), X(4)}),
              (std::vector<float>{-220.0f, -110.0f, 0.0f, 110.0f, 220.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"specific Item0", "out Item0", "focus Item2"}));
    EXPECT_NEAR(row->items()[2]->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f, 1e-6f);
}

TEST_F(RolloutCarouselTest, ALoopingRowWrapsItsItemsAndScalesAndFadesThemByDistance) {
    Build(5, true);
    // A looping row has no shorter end pieces: 1 + 5 x 110 = 551.
    EXPECT_EQ(row->maxLength, 551.0f);
    row->scale = row->applyAlpha = true;
    // The cursor wraps by the full length: -300 + 551 = 251. Item1 would stand at 361, beyond half
    // the length (275.5), and appears at 361 - 551 = -190 on the other side.
    row->cursorX = -300.0f;
    row->SetLayoutHorizontal();
    EXPECT_EQ(row->cursorX, 251.0f);
    EXPECT_EQ((std::vector<float>{X(0), X(1), X(2), X(3), X(4)}),
              (std::vector<float>{251.0f, -190.0f, -80.0f, 30.0f, 140.0f}));
    // t = 250 / 500 for the item at 250: both curves give 0.5 there; the item at -81 has t = 0.162.
    row->cursorX = 250.0f;
    row->SetLayoutHorizontal();
    EXPECT_NEAR(row->items()[0]->localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(row->items()[0]->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.5f, 1e-5f);
    EXPECT_EQ(X(2), -81.0f);
    // From the falling default curve: 1 - (3 x 0.162^2 - 2 x 0.162^3) = 0.929771.
    EXPECT_NEAR(row->items()[2]->localScale().y, 0.929771f, 1e-5f);
}

TEST_F(RolloutCarouselTest, ASpinningWheelRaisesNoFocusUntilItRests) {
    Build(5, true);
    row->clampCenter = true;
    row->SetAccSeconds(0.5f);
    row->SetAnimate(true);
    EXPECT_EQ(Count("out "), 5) << "every item leaves the focus when the spin starts";
    Frames(30);
    EXPECT_EQ(row->acclerationTime, 1.0f) << "0.5 s acts as 1";
    // 30 frames bring the spin halfway through its one second of acceleration, so a frame lasts
    // 1/60 s; the following 90 would pass the end, and eTime holds at 1.
    EXPECT_NEAR(row->eTime, 0.5f, 1e-4f);
    Frames(90);
    EXPECT_EQ(row->eTime, 1.0f);
    row->SetAnimate(false);
    events.clear();
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        // Leaves the loop before the assertion, because the frame in which the slowdown ends may
        // already bring an item into focus.
        if (row->eTime <= 0.0f) break;
        ASSERT_EQ(Count("focus "), 0) << "nothing comes into focus while the wheel slows down";
    }
    RunToRest();
    ASSERT_EQ(Count("focus "), 1) << ::testing::PrintToString(events);
    int centred = -1;
    for (int i = 0; i < 5; ++i)
        if (std::fabs(X(i)) < 20.0f) centred = i;
    ASSERT_GE(centred, 0);
    EXPECT_EQ(events.back(), "focus Item" + std::to_string(centred));
    EXPECT_EQ(row->currIndex, centred);
    EXPECT_LT(std::fabs(X(centred)), 0.05f) << "snapped onto the focus point";
}

TEST_F(RolloutCarouselTest, AClickNearTheCentreOnlyRestartsTheSnap) {
    Build(5);
    row->scroll = row->clampCenter = true;
    row->cursorX = -220.0f;
    Frames(1);
    engine::PointerEventData click;
    // The click lands 45.2 right of the centre, just inside 0.42 of the item distance (46.2), so
    // it counts as a click on the centre.
    click.position = {500.0f + 0.42f * 110.0f - 1.0f, 300.0f};
    row->OnPointerClick(click);
    EXPECT_EQ(row->cellsDistance, 110.0f);
    EXPECT_EQ(row->currIndex, 0) << "no target change";
    EXPECT_TRUE(row->canClamp);
    EXPECT_TRUE(Logged("Point Clicked"));
    RunToRest();
    EXPECT_EQ(X(2), 0.0f) << "the row did not move";

    // The click is 400 away, more than three item distances, yet the target moves by a single
    // index.
    click.position = {900.0f, 300.0f};
    row->currIndex = 2;
    row->OnPointerClick(click);
    EXPECT_EQ(row->currIndex, 3);
    RunToRest();
    EXPECT_NEAR(X(3), 0.0f, 0.05f) << "stepped one item toward the click";

    row->currIndex = 4;
    row->OnPointerClick(click);
    EXPECT_EQ(row->currIndex, 4) << "the last item of a row that does not loop stays the target";

    row->animate = true;
    row->currIndex = 1;
    row->OnPointerClick(click);
    EXPECT_EQ(row->currIndex, 1) << "ignored while spinning";
}

// Three steps take the cursor from -220 to -261. Item2 is then 41 from the focus point and Item3
// 69, so Item2 is still nearer at the release; that Item3 ends up centred comes from the motion
// after it.
TEST_F(RolloutCarouselTest, ADragMovesTheRowAndTheReleaseGlidesThenSnaps) {
    Build(5);
    row->scroll = row->clampCenter = true;
    row->cursorX = -220.0f;
    Frames(1);
    events.clear();
    engine::PointerEventData data;
    row->OnInitializePotentialDrag(data);
    row->OnBeginDrag(data);
    EXPECT_EQ(Count("out "), 5) << "also the items that were not in focus";
    for (float step : {-20.0f, -20.0f, -1.0f}) {
        data.delta = {step, 0.0f};
        row->OnDrag(data);
    }
    EXPECT_EQ(row->cursorX, -261.0f);
    EXPECT_EQ(row->_velocity, -1.0f) << "the glide goes on at the last step's speed, per frame";
    row->OnEndDrag(data);
    EXPECT_TRUE(row->underInertia);
    RunToRest();
    int centred = -1;
    for (int i = 0; i < 5; ++i)
        if (std::fabs(X(i)) < 0.05f) centred = i;
    EXPECT_EQ(centred, 3);
    EXPECT_EQ(row->currIndex, 3);
    EXPECT_EQ(indexes.back(), 3);
    EXPECT_EQ(events.back(), "focus Item3");

    row->scroll = false;
    row->OnBeginDrag(data);
    row->OnDrag(data);
    EXPECT_FALSE(row->dragging) << "drags are ignored without scrolling";
}

TEST_F(RolloutCarouselTest, TheOpacityWeightFadesTheRowOutAndIn) {
    Build(3);
    auto alpha = [&] { return row->items()[0]->gameObject()->GetComponent<engine::CanvasGroup>()->alpha; };
    // Only the target is set; the weight approaches it over the following frames, hence the
    // tolerances instead of exact 0 and 1.
    row->alphaWeightTarget = 0.0f;
    Frames(20);
    EXPECT_LT(alpha(), 0.01f);
    row->alphaWeightTarget = 1.0f;
    Frames(20);
    EXPECT_GT(alpha(), 0.99f);
}

TEST_F(RolloutCarouselTest, AutomaticStepsSnapToTheNextItemWhenIdle) {
    Build(3);
    row->clampCenter = row->autoScroll = true;
    row->autoScrollSec = 1.0f;
    // The countdown starts at a full second: after 50 frames (0.83 s) nothing has moved, after 70
    // (1.17 s) one step has begun.
    row->autoScrollElapse = 1.0f;
    Frames(50);
    EXPECT_EQ(row->currIndex, 0);
    Frames(20);
    EXPECT_EQ(row->currIndex, 1);
    RunToRest();
    EXPECT_NEAR(X(1), 0.0f, 0.05f);
}

TEST_F(RolloutCarouselTest, ReinitiatingReportsIndexZeroAgainAndDisablingDestroysTheItems) {
    Build(3);
    row->clampCenter = true;
    // Sets up a snap by hand: Item2 lies 2 x 110 = 220 from the focus point, and canClamp starts
    // the move.
    row->currIndex = 2;
    row->minDistanceFromCenter = -220.0f;
    row->canClamp = true;
    RunToRest();
    ASSERT_EQ(indexes.back(), 2);
    indexes.clear();
    row->ReInitiate();
    Frames(1);
    EXPECT_EQ(indexes, (std::vector<int>{0, 0})) << "the next pass reports 0 again: the last index was 2";

    // Adding and removing take effect in the children, and the row's item list is read after a
    // frame has passed. The added item carries the name of the last one.
    row->AddItem();
    Frames(1);
    ASSERT_EQ(row->items().size(), 4u);
    EXPECT_EQ(row->items()[3]->gameObject()->name(), "Item2");
    row->SubItem();
    Frames(1);
    EXPECT_EQ(row->items().size(), 3u);

    // Kept apart from row, because the check after deactivation looks at the object's children.
    auto* rowObject = row->gameObject();
    rowObject->SetActive(false);
    Frames(1);
    EXPECT_EQ(rowObject->transform()->childCount(), 0);
    EXPECT_TRUE(row->items().empty());
}

}  // namespace
