#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/tween/ArgTween.h"
#include "engine/ui/BoundListView.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineTest.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class Arrival : public Behaviour {
public:
    std::vector<std::string> calls;
    void Arrived(std::string where) { calls.push_back(where); }
};
ENGINE_COMPONENT(Arrival) {
    type.Method("Arrived", &Arrival::Arrived);
}

class ListAndMoveTest : public testsupport::EngineTest {};

TEST_F(ListAndMoveTest, ListBindsOnlyTheCellsInViewAndRecyclesThemWhileScrolling) {
    auto* canvas = MakeCanvas();
    auto* view = MakeRect("Inbox", canvas->transform(), {500, 500}, {300, 250});
    view->gameObject()->AddComponent<Image>();
    auto* content = MakeRect("Content", view, {0, 0}, {0, 0});
    auto* cell = MakeRect("Cell", canvas->transform(), {0, 0}, {300, 50});
    cell->gameObject()->AddComponent<Text>();
    cell->gameObject()->SetActive(false);
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    sr->content = content;
    sr->horizontal = false;
    sr->movementType = ScrollRect::MovementType::Clamped;
    auto* list = view->gameObject()->AddComponent<BoundListView>();
    list->cellTemplate = cell->gameObject();
    list->cellSize = 50;
    std::vector<std::string> items;
    for (int i = 0; i < 1000; ++i) items.push_back("Message " + std::to_string(i));
    int binds = 0;
    list->SetData(static_cast<int>(items.size()), [&](GameObject* c, int i) {
        c->GetComponent<Text>()->SetText(items[static_cast<std::size_t>(i)]);
        ++binds;
    });

    EXPECT_EQ(content->sizeDelta().y, 50000);
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // 250 px view, one spare below
    EXPECT_EQ(list->GetCell(2)->GetComponent<Text>()->text(), "Message 2");
    EXPECT_EQ(list->GetCell(2)->transform()->position().y, 625 - 125);

    // Dragging up by 120 px in 20 px moves: the drag starts once past the threshold, so the content follows
    // the last 100 px; the top cells are reused for the new bottom ones.
    UIDriver::Drag("Canvas/Inbox", {0, 120}, 6);
    Frames(1);
    EXPECT_EQ(content->anchoredPosition().y, 100);
    EXPECT_EQ(list->VisibleIndices(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list->GetCell(7)->GetComponent<Text>()->text(), "Message 7");
    EXPECT_EQ(list->GetCell(0), nullptr);

    list->ScrollToIndex(990);
    Frames(1);
    EXPECT_EQ(list->GetCell(995)->GetComponent<Text>()->text(), "Message 995");
    EXPECT_LE(list->cellsCreated(), 8);
    EXPECT_LT(binds, 40);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.0f - 49500.0f / (50000.0f - 250.0f), 1e-3);
}

TEST_F(ListAndMoveTest, MoveToReachesThePositionAndCallsTheNamedMethodOnTheTarget) {
    auto* listener = GameObject::Create("Listener")->AddComponent<Arrival>();
    auto* plane = GameObject::Create("Plane");
    ArgTween::MoveTo(plane, ArgTween::Hash({"position", Vector3(10, 0, 0), "time", 0.5f, "easetype", "linear",
                                            "oncomplete", "Arrived", "oncompletetarget",
                                            listener->gameObject(), "oncompleteparams", "hangar"}));
    Frames(3, 0.1);
    EXPECT_NEAR(plane->transform()->position().x, 6.0f, 1e-3);
    EXPECT_TRUE(listener->calls.empty());
    Frames(3, 0.1);
    EXPECT_EQ(plane->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"hangar"}));
    EXPECT_EQ(ArgTween::Count(plane), 0);

    ArgTween::MoveTo(plane, ArgTween::Args{{"time", 1.0f}});
    EXPECT_TRUE(Logged("no \"position\""));
}

}  // namespace
