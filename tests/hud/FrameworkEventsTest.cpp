/*
 * Exercises two separate event channels, the named events that F_EventManager hands to its
 * listeners and the numbered ones that F_Event logs to components, and then the static input
 * helpers. Callbacks built by Record write each delivery as one string into calls, so a single
 * comparison checks receiver, parameters and order together. The listener lists and input flags
 * are static and outlive a test, so the teardown puts them back before the next one starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "hud/controls/InputManager.h"
#include "hud/framework/EventList.h"
#include "hud/framework/F_Event.h"
#include "hud/framework/F_EventComponent.h"
#include "hud/framework/F_EventListener.h"
#include "hud/framework/F_EventManager.h"
#include "hud/framework/F_PanelManager.h"
#include "hud/framework/F_Quilo.h"
#include "support/EngineTest.h"

namespace {

using Params = std::vector<std::string>;

class FrameworkEventsTest : public testsupport::EngineTest {
protected:
    // The emptiness check comes before the clear, so a leaked registration fails the test that
    // leaked it and still can't reach the next one. F_Event::listeners is cleared without such a
    // check, because components left in the scene may still be registered there.
    void TearDown() override {
        EXPECT_TRUE(F_EventManager::listeners.empty()) << "every listener unregisters when it goes";
        F_EventManager::listeners.clear();
        F_Event::listeners.clear();
        InputManager::_isActive = true;
        InputManager::unlock = false;
        testsupport::EngineTest::TearDown();
    }
    // The callback captures the fixture, so it must not be called after the test ends. For who
    // "a", Event5 and {"x"} it stores "a:Event5,x"; with no parameters it stores just "a:Default".
    F_EventListener::CallBack Record(const std::string& who) {
        return [this, who](EventList e, const Params& p) {
            std::string line = who + ":" + EventListName(e);
            for (const auto& s : p) line += "," + s;
            calls.push_back(line);
        };
    }
    std::vector<std::string> calls;
};

TEST_F(FrameworkEventsTest, ListenersOfOneCallableAreCalledEachAndCleanedUpOneByOne) {
    auto cb = Record("a");
    F_EventListener first(cb);
    F_EventListener second(cb);
    F_EventManager::CallEvent(EventList::Event5, {"x"});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Event5,x", "a:Event5,x"}));
    // Removal goes by listener and not by callable: both hold the same callback, yet second stays
    // registered until its destructor runs.
    first.CleanUp();
    calls.clear();
    F_EventManager::CallEvent(EventList::Default);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Default"})) << "no parameters arrive as an empty array";
    EXPECT_EQ(F_EventManager::listeners.size(), 1u);
}

TEST_F(FrameworkEventsTest, ARaiseCallsTheListenersRegisteredWhenItBegan) {
    // Both pointers are declared before first because its lambda captures them by reference;
    // second is filled later, so the registration order is first, second, third.
    std::unique_ptr<F_EventListener> second;
    std::unique_ptr<F_EventListener> late;
    F_EventListener first([&](EventList, const Params&) {
        calls.push_back("first");
        second->CleanUp();  // removed, but still called by this raise
        late = std::make_unique<F_EventListener>(Record("late"));
    });
    second = std::make_unique<F_EventListener>(Record("second"));
    F_EventListener third(Record("third"));
    F_EventManager::CallEvent(EventList::Default);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:Default", "third:Default"}));

    // A listener destroyed during a raise is skipped rather than called through a dangling pointer.
    calls.clear();
    F_EventListener killer([&](EventList, const Params&) { late.reset(); });
    // Without this the next raise would run the first lambda again and replace late with a new
    // listener. The raise passes over a listener whose callback is empty.
    first.callBack = nullptr;
    F_EventManager::RemoveListener(&killer);
    // The killer registered last, after late, so it is moved to the front; from there it destroys
    // late before the raise reaches it.
    F_EventManager::listeners.insert(F_EventManager::listeners.begin(), &killer);
    F_EventManager::CallEvent(EventList::Default);
    EXPECT_EQ(calls, (std::vector<std::string>{"third:Default"}));
    second.reset();
}

TEST_F(FrameworkEventsTest, PanelManagerCallEventRaisesByExactNameWithTheRemainingTexts) {
    F_EventListener listener(Record("l"));
    auto* manager = engine::GameObject::Create("Panels")->AddComponent<F_PanelManager>();
    // The first text names the event and the rest become its parameters, whether the call comes
    // through the function id or straight to CallEvent.
    manager->CallFunction(PanelFunctions::CallEvent, {"Default", "one", "two"});
    manager->CallEvent({"Event87"});
    EXPECT_EQ(calls, (std::vector<std::string>{"l:Default,one,two", "l:Event87"}));

    calls.clear();
    // Each of the five is refused and logged once: no name at all, wrong case, a number past the
    // known events, a padded number, and an unknown name with a parameter.
    for (const Params& bad :
         {Params{}, Params{"default"}, Params{"Event88"}, Params{"Event07"}, Params{"Nope", "x"}})
        manager->CallEvent(bad);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(CountLogged("CallEvent"), 5);
}

// Writes its object's name and the event id to out, such as "b1". The pointer is used unchecked,
// so it has to be set before the first event is logged.
class Counter : public F_EventComponent {
public:
    std::vector<std::string>* out = nullptr;
    std::any OnEvent(int id, const std::vector<std::any>&) override {
        out->push_back(name() + std::to_string(id));
        return {};
    }
};

TEST_F(FrameworkEventsTest, AnEventComponentListensWhileEnabledAndRejoinsAtTheEnd) {
    auto make = [&](const char* n) {
        auto* c = engine::GameObject::Create(n)->AddComponent<Counter>();
        c->out = &calls;
        return c;
    };
    Counter* a = make("a");
    make("b");
    a->SetEnabled(false);
    F_Event::Log(1, {});
    // Enabling appends the component again, so event 2 reaches b before a although a was created
    // first.
    a->SetEnabled(true);
    F_Event::Log(2, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "b2", "a2"}));

    // A component that keeps the base OnEvent still gets the event, and the base answers with a
    // log line naming the object.
    auto* base = engine::GameObject::Create("Plain")->AddComponent<F_EventComponent>();
    F_Event::Log(3, {});
    EXPECT_TRUE(Logged("Plain has a script which isn't implementing OnEvent! What's the point?"));
    engine::Object::DestroyImmediate(base->gameObject());
    engine::Object::DestroyImmediate(a->gameObject());
    // The one left is b, since destroying an object also takes its component out of the list.
    EXPECT_EQ(F_Event::listeners.size(), 1u);
}

TEST_F(FrameworkEventsTest, QuiloOnlyLogsTheValue) {
    F_Quilo sink;
    sink.OnEvent(F_Analytics::EV_ANALYTICS, std::string("level_start"));
    // An empty value is logged as empty brackets, and the id has no influence on the text.
    sink.OnEvent(1, {});
    EXPECT_TRUE(Logged("Sending message [level_start] to Quilo"));
    EXPECT_TRUE(Logged("Sending message [] to Quilo"));
    EXPECT_EQ(F_Analytics::EV_ANALYTICS, 32768);
}

TEST_F(FrameworkEventsTest, TouchAreasUseATopLeftRectangleAndOpenEdges) {
    engine::Screen::SetSize(1920, 1080);
    // Touches count y from the bottom and the area counts it from the top. On a 1080 high screen y
    // 1000 lies 80 below the top and is inside; 980 gives exactly 100 and 1080 gives 0, and both
    // edges are excluded, as are x 100 and 300.
    const engine::Rect area(100, 0, 200, 100);  // the top 100 pixels
    struct Case {
        engine::Vector2 touch;
        bool inside;
    } cases[] = {{{150, 1000}, true}, {{150, 900}, false},  {{100, 1000}, false}, {{300, 1000}, false},
                 {{150, 980}, false}, {{150, 1080}, false}, {{299, 1079}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(InputManager::touchInsideArea(c.touch, area), c.inside) << c.touch.x << "," << c.touch.y;

    EXPECT_FALSE(InputManager::isAreaTouched(nullptr, area)) << "no touch down";
    engine::Vector2 p;
    EXPECT_FALSE(InputManager::GetSingleInput(p));
    engine::InputDriver::TouchBegin(0, {150, 1000});
    Frames(1);
    EXPECT_TRUE(InputManager::isAreaTouched(nullptr, area));
    ASSERT_TRUE(InputManager::GetSingleInput(p));
    EXPECT_EQ(p, engine::Vector2(150, 1000));
}

TEST_F(FrameworkEventsTest, InputBecomesActiveOnlyAtThePhysicsStepAndCannotBeSwitchedOff) {
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    InputManager::SetIsActive(false);
    Frames(3);
    EXPECT_TRUE(InputManager::isActive()) << "a request to switch input off does nothing";
    // The flag is written directly because SetIsActive(false) leaves it on. The request to switch
    // on then shows no effect until frames have run.
    InputManager::_isActive = false;
    InputManager::SetIsActive(true);
    EXPECT_FALSE(InputManager::isActive());
    Frames(3);
    EXPECT_TRUE(InputManager::isActive());
}

TEST_F(FrameworkEventsTest, SnapRotationRoundsTheYawDown) {
    auto yaw = [](float y, float snap) {
        return InputManager::SnapRotation(engine::Quaternion::Euler(0, y, 0), snap).eulerAngles().y;
    };
    EXPECT_NEAR(yaw(100, 45), 90, 1e-3);
    // Divided by 45, 260 gives 5.78, which is cut to 5 and yields 225; rounding to the nearest
    // step would give 270.
    EXPECT_NEAR(yaw(-100, 45), 225, 1e-3) << "-100 reads as 260";
    EXPECT_NEAR(yaw(90, 45), 90, 1e-3);
}

}  // namespace

ENGINE_COMPONENT(Counter) {
    type.Base<F_EventComponent>();
}
