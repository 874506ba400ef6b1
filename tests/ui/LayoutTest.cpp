#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class LayoutTest : public testsupport::EngineTest {
protected:
    RectTransform* row = nullptr;
    std::vector<RectTransform*> kids;

    /// A 300 x 100 row centred at (960, 540) with three children of widths 50, 60, 70 and height 40.
    template <class Group>
    Group* MakeRow() {
        auto* canvas = MakeCanvas();
        row = MakeRect("Row", canvas->transform(), {960, 540}, {300, 100});
        auto* g = row->gameObject()->AddComponent<Group>();
        const float widths[] = {50, 60, 70};
        for (int i = 0; i < 3; ++i)
            kids.push_back(MakeRect("C" + std::to_string(i), row, {0, 0}, {widths[i], 40}));
        return g;
    }
};

TEST_F(LayoutTest, HorizontalGroupWithFixedChildrenCentresTheRow) {
    auto* g = MakeRow<HorizontalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->spacing = 10;
    g->childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Row content 50 + 10 + 60 + 10 + 70 = 200 wide, centred in 300: starts 50 in.
    const float expectX[] = {75, 140, 215};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kids[i]->anchorMin(), Vector2(0, 1));
        EXPECT_EQ(kids[i]->anchoredPosition(), Vector2(expectX[i], -50)) << i;
        EXPECT_EQ(kids[i]->position(), Vector3(810 + expectX[i], 540, 0)) << i;
    }
}

TEST_F(LayoutTest, HorizontalGroupThatControlsAndExpandsSharesTheWidthAfterPaddingAndSpacing) {
    auto* g = MakeRow<HorizontalLayoutGroup>();
    g->padding = {10, 10, 5, 5};
    g->spacing = 5;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 300 - 20 padding - 10 spacing = 270, a third each; heights fill 100 - 10.
    const float expectX[] = {55, 150, 245};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kids[i]->sizeDelta(), Vector2(90, 90)) << i;
        EXPECT_EQ(kids[i]->anchoredPosition(), Vector2(expectX[i], -50)) << i;
    }
    // A preferred width from a layout element is taken first, the rest shared by flexibility.
    auto* le = kids[0]->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(120);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(kids[0]->sizeDelta().x, 170);
    EXPECT_EQ(kids[1]->sizeDelta().x, 50);
}

// Each child keeps its own sizes whichever way the row runs and whatever its scale: preferred widths 40, 60
// and 80 from layout elements, 10 apart from the left.
TEST_F(LayoutTest, AReversedOrScaledRowGivesEachChildItsOwnWidthAndPlace) {
    struct Case {
        bool reverse;
        float middleScale;
        float expectX[3];  // centres of C0, C1, C2
    };
    const Case cases[] = {
        {false, 1, {20, 80, 160}},
        {true, 1, {180, 120, 40}},   // C2 0-80, C1 90-150, C0 160-200
        {false, 2, {20, 110, 220}},  // C1 takes 120: 50-170
        {true, 2, {240, 150, 40}},   // C2 0-80, C1 90-210, C0 220-260
    };
    for (const Case& c : cases) {
        World::Reset();
        kids.clear();
        auto* g = MakeRow<HorizontalLayoutGroup>();
        g->childControlWidth = true;
        g->childForceExpandWidth = false;
        g->childScaleWidth = true;
        g->spacing = 10;
        g->reverseArrangement = c.reverse;
        g->childAlignment = TextAnchor::UpperLeft;
        const float preferred[] = {40, 60, 80};
        for (int i = 0; i < 3; ++i)
            kids[i]->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(preferred[i]);
        kids[1]->SetLocalScale({c.middleScale, 1, 1});
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kids[i]->sizeDelta().x, preferred[i]) << "reverse " << c.reverse << " child " << i;
            EXPECT_EQ(kids[i]->anchoredPosition().x, c.expectX[i])
                << "reverse " << c.reverse << " scale " << c.middleScale << " child " << i;
        }
    }
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndAFitterSizesToIt) {
    auto* g = MakeRow<VerticalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->spacing = 4;
    auto* fit = row->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(row->sizeDelta().y, 40 * 3 + 8);
    EXPECT_EQ(kids[0]->anchoredPosition(), Vector2(25, -20));
    EXPECT_EQ(kids[1]->anchoredPosition(), Vector2(30, -64));
    EXPECT_EQ(kids[2]->anchoredPosition(), Vector2(35, -108));
}

TEST_F(LayoutTest, EachSizeTakesTheHighestPriorityWithAnOpinionAndTiesTakeTheLarger) {
    struct Element {
        int priority;
        float min, preferred, flexible;
        bool enabled = true;
    };
    struct Case {
        const char* what;
        std::vector<Element> elements;
        float min, preferred, flexible;
    };
    const Case cases[] = {
        {"tie at one priority", {{1, -1, 40, -1}, {1, -1, 55, -1}}, 0, 55, 0},
        {"a disabled element has no say", {{1, -1, 55, -1}, {5, 90, 500, 3, false}}, 0, 55, 0},
        {"each size picks on its own", {{2, 60, -1, -1}, {1, 10, 55, 2}}, 60, 60, 2},
        {"no opinion at a higher priority", {{1, 5, 30, 2}, {3, -1, -1, -1}}, 5, 30, 2},
        {"preferred never below min", {{1, 70, 20, 0}}, 70, 70, 0},
    };
    auto* canvas = MakeCanvas();
    for (const Case& c : cases) {
        for (int axis = 0; axis < 2; ++axis) {
            RectTransform* rect = MakeRect("Sized", canvas->transform(), {0, 0}, {10, 10});
            for (const Element& e : c.elements) {
                auto* le = rect->gameObject()->AddComponent<LayoutElement>();
                le->m_LayoutPriority = e.priority;
                (axis == 0 ? le->m_MinWidth : le->m_MinHeight) = e.min;
                (axis == 0 ? le->m_PreferredWidth : le->m_PreferredHeight) = e.preferred;
                (axis == 0 ? le->m_FlexibleWidth : le->m_FlexibleHeight) = e.flexible;
                le->SetEnabled(e.enabled);
            }
            const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(rect, axis);
            EXPECT_EQ(sizes.min, c.min) << c.what << " axis " << axis;
            EXPECT_EQ(sizes.preferred, c.preferred) << c.what << " axis " << axis;
            EXPECT_EQ(sizes.flexible, c.flexible) << c.what << " axis " << axis;
            EXPECT_EQ(LayoutUtility::GetMinSize(rect, axis), c.min) << c.what;
            EXPECT_EQ(LayoutUtility::GetPreferredSize(rect, axis), c.preferred) << c.what;
            EXPECT_EQ(LayoutUtility::GetFlexibleSize(rect, axis), c.flexible) << c.what;
        }
    }
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto* g = MakeRow<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {0, 0};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(kids[0]->anchoredPosition(), Vector2(50, -25));
    EXPECT_EQ(kids[1]->anchoredPosition(), Vector2(150, -25));
    EXPECT_EQ(kids[2]->anchoredPosition(), Vector2(50, -75));
    EXPECT_EQ(kids[2]->sizeDelta(), Vector2(100, 50));
}

TEST_F(LayoutTest, StretchedRectsFollowTheScreenSize) {
    auto* canvas = MakeCanvas();
    auto* bar = MakeRect("Bar", canvas->transform(), {0, 0}, {0, 0});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-20, 80});
    bar->SetAnchoredPosition({0, -10});
    EXPECT_EQ(bar->rect().size(), Vector2(1900, 80));
    EXPECT_EQ(bar->ScreenRect().min(), Vector2(10, 990));
    Screen::SetSize(1280, 720);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(bar->ScreenRect().min(), Vector2(10, 630));
    EXPECT_EQ(bar->ScreenRect().width, 1260);
}

TEST_F(LayoutTest, ARectDeepInNestedRectsTakesItsSizeFromEveryLevelAboveIt) {
    // Each level stretches over its parent less 4 x 2 units, so level k of a screen-filling canvas of scale
    // 2 (960 x 540 units) is (960 - 4k) x (540 - 2k); a world-space canvas keeps its own size (300 x 200),
    // and a rect under a plain transform has only its size delta.
    struct Case {
        Canvas::RenderMode mode;
        float width, height;  // level 0
    };
    for (const Case& c : {Case{Canvas::RenderMode::ScreenSpaceOverlay, 960, 540},
                          Case{Canvas::RenderMode::WorldSpace, 300, 200}}) {
        auto* canvas = MakeCanvas();
        canvas->renderMode = c.mode;
        canvas->scaleFactor = 2;
        auto* root = static_cast<RectTransform*>(canvas->transform());
        root->SetSizeDelta({300, 200});
        std::vector<RectTransform*> levels{root};
        for (int k = 1; k <= 70; ++k) {
            auto* r = MakeRect("L" + std::to_string(k), levels.back(), {0, 0}, {-4, -2});
            r->SetAnchorMin({0, 0});
            r->SetAnchorMax({1, 1});
            r->SetPivot({0.25f, 0.75f});
            levels.push_back(r);
        }
        for (int k : {0, 1, 31, 32, 33, 64, 70}) {
            SCOPED_TRACE(testing::Message() << "level " << k << (c.width == 300 ? " world" : " screen"));
            const float w = c.width - 4.0f * k, h = c.height - 2.0f * k;
            const Rect expected =
                k == 0 ? Rect(-0.5f * w, -0.5f * h, w, h) : Rect(-0.25f * w, -0.75f * h, w, h);
            EXPECT_EQ(levels[k]->rect(), expected);
        }
        Object::DestroyImmediate(canvas->gameObject());
    }
    auto* plain = GameObject::Create("Plain");
    auto* loose = MakeRect("Loose", plain->transform(), {0, 0}, {30, 20});
    loose->SetAnchorMax({1, 1});
    EXPECT_EQ(loose->rect(), Rect(-15, -10, 30, 20));
}

TEST_F(LayoutTest, TextPreferredSizeUsesTheFixedWidthMetricWithRichTextSizes) {
    auto* canvas = MakeCanvas();
    auto* rt = MakeRect("Label", canvas->transform(), {100, 100}, {10, 10});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = 10;
    t->SetText("<size=20>ab</size>cd<color=#FF0000>e</color>\nxy");
    EXPECT_EQ(t->GetParsedText(), "abcde\nxy");
    EXPECT_FLOAT_EQ(t->preferredWidth(), 20 + 10 + 5);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 20 + 10);
    auto runs = t->ParseRichText();
    ASSERT_EQ(runs.size(), 4u);  // ab, cd, e, then the line break and xy
    EXPECT_EQ(runs[0].size, 20);
    EXPECT_EQ(runs[2].text, "e");
    EXPECT_EQ(runs[2].color, Color::red());
    // Unknown or malformed tags are text.
    t->SetText("<u>a</u><size=x>");
    EXPECT_EQ(t->GetParsedText(), "<u>a</u><size=x>");
    auto* fit = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    t->SetText("hello");
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    EXPECT_EQ(rt->sizeDelta().x, 25);
}

TEST_F(LayoutTest, TheFramePassPlacesNestedRectsAfterDirectWritesAndCanvasChanges) {
    // A panel stretched over its canvas, a bar stretched over the panel's top 100 units, and a label at
    // the bar's right end: each level reads the rect of the level above it.
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetPivot({0, 0});
    auto* bar = MakeRect("Bar", panel, {0, 0}, {0, 100});
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0, 1});
    auto* label = MakeRect("Label", bar, {-10, 0}, {40, 20});
    label->SetAnchorMin({1, 0.5f});
    label->SetAnchorMax({1, 0.5f});
    Frames(1);
    EXPECT_EQ(label->ScreenRect(), Rect(1910 - 20, 1080 - 50 - 10, 40, 20));

    // Content fields are written directly by layout code and tests: the next pass still sees them.
    panel->m_SizeDelta = {-200, -80};
    Frames(1);
    EXPECT_EQ(bar->ScreenRect(), Rect(0, 1000 - 100, 1720, 100));
    EXPECT_EQ(label->ScreenRect(), Rect(1710 - 20, 1000 - 50 - 10, 40, 20));

    // A second canvas made after the first pass is laid out by the next one, on a new screen size; a
    // destroyed canvas drops out of the pass.
    auto* other = MakeCanvas("Other");
    auto* corner = MakeRect("Corner", other->transform(), {0, 0}, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    Object::DestroyImmediate(canvas->gameObject());
    Screen::SetSize(1280, 720);
    Frames(1);
    EXPECT_EQ(corner->ScreenRect(), Rect(1275, 715, 10, 10));
}

TEST_F(LayoutTest, TheFramePassPlacesRectsThatChangedDeepInsideASettledTree) {
    // Two columns of different widths, each holding a box anchored to its column's top-right corner; the
    // tree settles, then single rects deep inside it change in the ways the pass must still see.
    auto* canvas = MakeCanvas();
    auto column = [&](const std::string& name, float x, float width) {
        auto* c = MakeRect(name, canvas->transform(), {x, 540}, {width, 1000});
        auto* inner = MakeRect(name + "Inner", c, {0, 0}, {0, 0});
        inner->SetAnchorMin({0, 0});
        inner->SetAnchorMax({1, 1});
        return inner;
    };
    RectTransform* left = column("Left", 300, 400);
    RectTransform* right = column("Right", 1300, 800);
    auto* box = MakeRect("Box", left, {0, 0}, {20, 10});
    box->SetAnchorMin({1, 1});
    box->SetAnchorMax({1, 1});
    box->SetPivot({1, 1});
    Frames(3);
    EXPECT_EQ(box->ScreenRect(), Rect(500 - 20, 1040 - 10, 20, 10));

    // Re-parented without keeping its world pose: placed in the new column by the next pass.
    box->SetParent(right, false);
    Frames(1);
    EXPECT_EQ(box->ScreenRect(), Rect(1700 - 20, 1040 - 10, 20, 10));

    // A direct write deep down, announced the way layout code announces it.
    box->m_SizeDelta = {40, 30};
    box->MarkForLayout();
    Frames(1);
    EXPECT_EQ(box->ScreenRect(), Rect(1700 - 40, 1040 - 30, 40, 30));

    // A copy made under the other column takes its place there, and the original stays where it is.
    auto* copy = static_cast<RectTransform*>(Instantiate(box->gameObject(), left)->transform());
    Frames(1);
    EXPECT_EQ(copy->ScreenRect(), Rect(500 - 40, 1040 - 30, 40, 30));
    EXPECT_EQ(box->ScreenRect(), Rect(1700 - 40, 1040 - 30, 40, 30));

    // Moved as a transform (a tween): the anchored position follows, and a later resize of the column
    // keeps the box that far from the corner.
    box->SetLocalPosition(box->localPosition() + Vector3(-100, 0, 0));
    Frames(1);
    EXPECT_EQ(box->anchoredPosition(), Vector2(-100, 0));
    static_cast<RectTransform*>(right->parent())->SetSizeDelta({600, 1000});
    Frames(1);
    EXPECT_EQ(box->ScreenRect(), Rect(1600 - 100 - 40, 1040 - 30, 40, 30));
}

TEST_F(LayoutTest, TheFramePassReachesGroupsWhereverTheyAreMovedCopiedAddedOrRemoved) {
    // Columns of three rects (50, 60 and 70 wide, 40 high) stacked from the top-left corner of a 300 x 100
    // rect.
    auto* canvas = MakeCanvas();
    auto* holder = MakeRect("Holder", canvas->transform(), {960, 540}, {1000, 1000});
    auto makeColumn = [&](const std::string& name, Transform* parent) {
        auto* col = MakeRect(name, parent, {500, 500}, {300, 100});
        auto* g = col->gameObject()->AddComponent<VerticalLayoutGroup>();
        g->childControlWidth = g->childControlHeight = false;
        g->childForceExpandWidth = g->childForceExpandHeight = false;
        g->childAlignment = TextAnchor::UpperLeft;
        const float widths[] = {50, 60, 70};
        for (int i = 0; i < 3; ++i) MakeRect(name + std::to_string(i), col, {0, 0}, {widths[i], 40});
        return col;
    };
    auto stacked = [](RectTransform* col) {
        const Vector2 expected[] = {{25, -20}, {30, -60}, {35, -100}};
        for (int i = 0; i < 3; ++i) {
            auto* kid = static_cast<RectTransform*>(col->GetChild(i));
            if (!(kid->anchoredPosition() == expected[i])) return false;
        }
        return true;
    };
    auto unplace = [](RectTransform* col) {
        for (int i = 0; i < 3; ++i)
            static_cast<RectTransform*>(col->GetChild(i))->SetAnchoredPosition({0, 0});
    };

    // Built away from any canvas, then moved under one.
    RectTransform* loose = makeColumn("Loose", nullptr);
    Frames(2);
    loose->SetParent(holder, false);
    unplace(loose);
    Frames(1);
    EXPECT_TRUE(stacked(loose));

    // A copy under the holder is placed; with one of the two columns destroyed, the other still is.
    auto* copy = static_cast<RectTransform*>(Instantiate(loose->gameObject(), holder)->transform());
    Frames(1);
    EXPECT_TRUE(stacked(copy));
    Object::Destroy(loose->gameObject());
    Frames(1);
    unplace(copy);
    Frames(1);
    EXPECT_TRUE(stacked(copy));

    // Out from under the canvas and back, its group replaced by a new one.
    copy->SetParent(nullptr, false);
    Frames(1);
    copy->SetParent(holder, false);
    Object::DestroyImmediate(copy->gameObject()->GetComponent<VerticalLayoutGroup>());
    Frames(1);
    unplace(copy);
    auto* g = copy->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->childAlignment = TextAnchor::UpperLeft;
    Frames(1);
    EXPECT_TRUE(stacked(copy));
}

}  // namespace
