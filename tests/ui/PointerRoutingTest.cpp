#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

/// Records what reaches it, with the delta each drag event carried.
class DragProbe : public Behaviour,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<std::string> events;
    std::vector<Vector2> deltas;
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("potential"); }
    void OnBeginDrag(PointerEventData& e) override { Add("begin", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("end", e); }

private:
    void Add(const char* what, PointerEventData& e) {
        events.push_back(what);
        deltas.push_back(e.delta);
    }
};
ENGINE_COMPONENT(DragProbe) {}

class ClickTarget : public Behaviour {
public:
    std::vector<std::string> calls;
    void Hit(std::string arg) { calls.push_back(arg); }
};
ENGINE_COMPONENT(ClickTarget) {
    type.Method("Hit", &ClickTarget::Hit);
}

Button* MakeButton(const std::string& name, Transform* parent, Vector2 center, Vector2 size, int* clicks) {
    auto* rt = MakeRect(name, parent, center, size);
    rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
}

class PointerRoutingTest : public testsupport::EngineTest {};

TEST_F(PointerRoutingTest, ButtonUnderANonInteractableGroupIgnoresClicksAndStillBlocksWhatIsBelow) {
    auto* canvas = MakeCanvas();
    int below = 0, clicks = 0;
    MakeButton("Below", canvas->transform(), {200, 200}, {100, 100}, &below);
    auto* panel = MakeRect("Panel", canvas->transform(), {200, 200}, {300, 300});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    MakeButton("Ok", panel, {150, 150}, {100, 100}, &clicks);

    group->interactable = false;
    EXPECT_TRUE(UIDriver::Click("Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(below, 0);
    UIDriver::Press("Canvas/Panel/Ok");
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    EXPECT_TRUE(UIDriver::Click("Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 1);

    // A group that does not block raycasts lets the pointer through to the button below.
    group->blocksRaycasts = false;
    EXPECT_FALSE(UIDriver::Click("Canvas/Panel/Ok"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(PointerRoutingTest, OfTwoOverlappingButtonsTheOneDrawnLastGetsTheClick) {
    auto* canvas = MakeCanvas();
    int first = 0, second = 0;
    MakeButton("First", canvas->transform(), {500, 500}, {200, 200}, &first);
    auto* b2 = MakeButton("Second", canvas->transform(), {550, 550}, {200, 200}, &second);
    UIDriver::ClickAt({520, 520});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    b2->transform()->SetAsFirstSibling();  // now drawn first, so under
    UIDriver::ClickAt({520, 520});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A canvas with a higher sorting order is drawn over the other whatever the scene order.
    auto* top = MakeCanvas("Top", 5);
    int third = 0;
    MakeButton("Third", top->transform(), {520, 520}, {50, 50}, &third);
    top->transform()->SetAsFirstSibling();
    UIDriver::ClickAt({520, 520});
    EXPECT_EQ(third, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(PointerRoutingTest, DragPastTheThresholdSendsBeginDragsAndEndWithDeltasAndNoClick) {
    auto* canvas = MakeCanvas();
    auto* rt = MakeRect("Pad", canvas->transform(), {400, 400}, {400, 400});
    rt->gameObject()->AddComponent<Image>();
    auto* probe = rt->gameObject()->AddComponent<DragProbe>();
    int clicks = 0;
    MakeButton("Item", rt, {200, 200}, {100, 100}, &clicks);  // a button inside the dragged area
    auto* es = EventSystem::current();
    ASSERT_EQ(es->pixelDragThreshold, 10);

    es->PointerDown(0, {400, 400});
    es->PointerMove(0, {406, 400});  // 6 px: below the threshold
    EXPECT_EQ(probe->events, (std::vector<std::string>{"potential"}));
    es->PointerMove(0, {412, 403});  // 12.4 px from the press: drag starts with this move's delta
    es->PointerMove(0, {420, 403});
    es->PointerUp(0, {420, 403});
    EXPECT_EQ(probe->events, (std::vector<std::string>{"potential", "begin", "drag", "drag", "end"}));
    ASSERT_EQ(probe->deltas.size(), 4u);
    EXPECT_EQ(probe->deltas[0], Vector2(6, 3));
    EXPECT_EQ(probe->deltas[1], Vector2(6, 3));
    EXPECT_EQ(probe->deltas[2], Vector2(8, 0));
    EXPECT_EQ(probe->deltas[3], Vector2(0, 0));
    EXPECT_EQ(clicks, 0);  // the drag took the press from the button

    // A press that never travels far enough is the button's click.
    probe->events.clear();
    es->PointerDown(0, {400, 400});
    es->PointerMove(0, {405, 405});
    es->PointerUp(0, {405, 405});
    EXPECT_EQ(probe->events, (std::vector<std::string>{"potential"}));
    EXPECT_EQ(clicks, 1);

    // A travel of exactly the threshold starts the drag, whatever the threshold is.
    struct Case {
        int threshold;
        Vector2 to;
        bool drags;
    };
    const Case cases[] = {{10, {406, 408}, true}, {5, {403, 404}, true}, {5, {403, 403}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        es->pixelDragThreshold = c.threshold;
        probe->events.clear();
        es->PointerDown(0, {400, 400});
        es->PointerMove(0, c.to);
        es->PointerUp(0, c.to);
        const std::vector<std::string> dragged{"potential", "begin", "drag", "end"}, held{"potential"};
        EXPECT_EQ(probe->events, c.drags ? dragged : held);
    }
}

TEST_F(PointerRoutingTest, InjectedTouchesAreRoutedEachFrameAndCancelledTouchesDoNotClick) {
    auto* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Fire", canvas->transform(), {100, 100}, {80, 80}, &clicks);
    InputDriver::TouchBegin(3, {100, 100});
    Frames(1);
    InputDriver::TouchEnd(3);
    Frames(1);
    EXPECT_EQ(clicks, 1);

    InputDriver::TouchBegin(4, {100, 100});
    Frames(1);
    InputDriver::TouchCancel(4);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), GameObject::Find("Canvas/Fire"));
}

TEST_F(PointerRoutingTest, ContentSetClickEntriesCallTheTargetMethodWithTheirText) {
    WriteContent("scenes/build.json", R"({"scenes": ["menu"]})");
    WriteContent("scenes/menu.json", R"({"name": "menu", "objects": [
        {"name": "Logic", "components": [{"type": "ClickTarget"}]},
        {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
         "children": [{"name": "Play", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                       "anchoredPosition": [300, 200], "sizeDelta": [160, 60]},
                       "components": [{"type": "Image"}, {"type": "Button", "onClick": [
                           {"target": {"ref": "/Logic", "component": "ClickTarget"}, "method": "Hit", "arg": "play"}]}]}]}
    ]})");
    SceneManager::LoadScene("menu");
    auto center = UIDriver::ScreenCenter("Canvas/Play");
    ASSERT_TRUE(center);
    EXPECT_EQ(*center, Vector2(300, 200));
    EXPECT_TRUE(UIDriver::Click("Canvas/Play"));
    EXPECT_EQ(GameObject::Find("Logic")->GetComponent<ClickTarget>()->calls,
              (std::vector<std::string>{"play"}));
    EXPECT_TRUE(log().empty()) << log().front();
}

TEST_F(PointerRoutingTest, AButtonClippedByAMaskTakesNoTapOutsideTheViewport) {
    for (bool graphicMask : {false, true}) {
        SCOPED_TRACE(graphicMask ? "Mask" : "RectMask2D");
        auto* canvas = MakeCanvas();
        int below = 0, clicks = 0;
        MakeButton("Below", canvas->transform(), {500, 700}, {100, 100}, &below);
        auto* viewport = MakeRect("Viewport", canvas->transform(), {500, 500}, {200, 200});  // 400..600
        UIBehaviour* mask = nullptr;
        if (graphicMask) {
            viewport->gameObject()->AddComponent<Image>();
            mask = viewport->gameObject()->AddComponent<Mask>();
        } else {
            mask = viewport->gameObject()->AddComponent<RectMask2D>();
        }
        auto* content = MakeRect("Content", viewport, {100, 100}, {200, 600});
        // Scrolled so that the button sits 100 above the viewport's top edge, over "Below".
        auto* item = MakeButton("Item", content, {100, 500}, {80, 80}, &clicks);
        ASSERT_EQ(UIDriver::ScreenCenter("Canvas/Viewport/Content/Item"), Vector2(500, 700));
        UIDriver::ClickAt({500, 700});
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(below, 1);  // the clipped button does not block what is beneath it either

        static_cast<RectTransform*>(item->transform())
            ->SetAnchoredPosition({100, 300});  // scrolled into view
        UIDriver::ClickAt({500, 500});
        EXPECT_EQ(clicks, 1);

        static_cast<RectTransform*>(item->transform())->SetAnchoredPosition({100, 500});
        mask->SetEnabled(false);  // no clipping: the tap lands on the button again
        UIDriver::ClickAt({500, 700});
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(below, 1);
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(PointerRoutingTest, ADisabledGraphicRaycasterTurnsItsCanvasDeafToPointers) {
    auto* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton("Ok", canvas->transform(), {200, 200}, {100, 100}, &clicks);
    EXPECT_TRUE(UIDriver::Click("Canvas/Ok"));  // a canvas without one is hit-tested as usual
    auto* raycaster = canvas->gameObject()->AddComponent<GraphicRaycaster>();
    EXPECT_TRUE(UIDriver::Click("Canvas/Ok"));
    raycaster->SetEnabled(false);
    EXPECT_FALSE(UIDriver::Click("Canvas/Ok"));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
