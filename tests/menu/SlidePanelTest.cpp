/*
 * Drives sliding panels, the touch triggers and manager that show or hide them, page dots, an
 * information panel and parallax layers, all built in code from bare game objects. The tests wire
 * references by hand, call the components directly and step frames where a slide, a delay or
 * start-up work needs time to pass. A panel refuses shows and hides while its transitioning flag
 * is set, so a test settles one move before it relies on the next. The page dot tests share a
 * palette and a dot template made in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/InformationPanel.h"
#include "menu/widgets/Panel.h"
#include "menu/widgets/PanelEvent.h"
#include "menu/widgets/PanelManager.h"
#include "menu/widgets/ParallaxEffect.h"
#include "menu/widgets/PipController.h"
#include "support/EngineTest.h"

namespace {

/// Receives the by-name calls of a message event.
class MessageReceiver : public engine::Behaviour {
public:
    // Kept in order of arrival with the argument appended, so one comparison checks which methods
    // ran, how often and with what text.
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Say(const std::string& what) { calls.push_back("Say " + what); }
};

}  // namespace

// The trigger names its method in a string, which C++ cannot resolve by itself; these entries tie
// each string to a member function. A renamed method needs its string here and in the test changed
// too.
ENGINE_COMPONENT(MessageReceiver) {
    type.Method("Ping", &MessageReceiver::Ping).Method("Say", &MessageReceiver::Say);
}

namespace {

class SlidePanelTest : public testsupport::EngineTest {
protected:
    // The position is set before the Panel is added, so the component finds its object already in
    // place.
    Panel* MakePanel(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetLocalPosition(at);
        return go->AddComponent<Panel>();
    }
    /// Longer than the move-to's default second.
    void Settle() { Frames(80); }
};

TEST_F(SlidePanelTest, APanelSlidesInAndOutAndIgnoresShowsAndHidesWhileMoving) {
    auto* panel = MakePanel("Panel", {100.0f, 50.0f, 0.0f});
    // Starts hidden, so the checks after Show prove that showing also activates the object, and
    // does so within the call, before a frame has run.
    panel->gameObject()->SetActive(false);
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->transitioning);
    Frames(2);
    // Two frames are enough to leave the start of the slide but far too few to finish it, so x
    // must still be short of the resting 100.
    const auto midway = panel->transform()->position();
    EXPECT_LT(midway.x, 100.0f) << "it comes in from the left";
    panel->Hide();
    panel->Show();
    // A Hide that was accepted would have added or replaced a move; the count of one and the later
    // arrival at (100, 50) together show that the first slide ran on undisturbed.
    EXPECT_EQ(engine::ArgTween::Count(panel->gameObject()), 1) << "both ignored while the move runs";
    Settle();
    EXPECT_FALSE(panel->transitioning);
    EXPECT_NEAR(panel->transform()->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(panel->transform()->position().y, 50.0f, 1e-3f);

    // The same rule in the other direction: the Show comes while the hide is running and is
    // dropped, not queued, so the panel ends up inactive.
    panel->Hide();
    panel->Show();
    Settle();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3::zero()) << "back at its local origin";

    // Hiding left the local position at zero, and a show slides to wherever the panel stands, so
    // it now rests at x = 0 and no longer at the 100 it was created with.
    panel->Show();
    Settle();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(panel->transform()->position().x, 0.0f, 1e-3f) << "the next show brings it to the origin";
}

TEST_F(SlidePanelTest, APanelEventActsAfterItsDelayOnScaledTime) {
    auto* target = MakePanel("Target", {0.0f, 0.0f, 0.0f});
    target->gameObject()->SetActive(false);
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<PanelEvent>();
    trigger->targetPanel = target;
    trigger->delay = 0.5f;
    Frames(1);
    // Stopping scaled time before the touch means that the 60 frames below add nothing to the 0.5
    // s delay. The scale is put back to 1 before the delay is timed.
    engine::Time::SetTimeScale(0.0f);
    trigger->OnTouchEnd();
    Frames(60);
    EXPECT_FALSE(target->gameObject()->activeSelf()) << "no scaled time has passed";
    engine::Time::SetTimeScale(1.0f);
    // Brackets the delay: 25 frames must fall short of 0.5 s and 35 must exceed it. That holds
    // only for a default frame step between roughly 0.5 / 35 = 0.014 s and 0.5 / 25 = 0.02 s.
    Frames(25);
    EXPECT_FALSE(target->gameObject()->activeSelf());
    Frames(10);
    EXPECT_TRUE(target->gameObject()->activeSelf());
    EXPECT_TRUE(target->transitioning);

    trigger->eventType = PanelEvent::Type::HidePanel;
    // With no delay the trigger acts inside activate(), so the refusal can be checked without
    // stepping a frame.
    trigger->delay = 0.0f;
    trigger->activate();
    // The message runs the event type and the trigger object's name together without a space:
    // "HidePanel" and "Trigger", followed by the name of the panel that is still moving.
    EXPECT_TRUE(Logged("HidePanelTrigger target Panel is still transitioning! Wait!"));
    Settle();
    trigger->activate();
    Settle();
    EXPECT_FALSE(target->gameObject()->activeSelf());
}

TEST_F(SlidePanelTest, AMoveEventHidesItsParentPanelAndShowsTheTarget) {
    auto* source = MakePanel("Source", {0.0f, 0.0f, 0.0f});
    auto* target = MakePanel("Target", {0.0f, 0.0f, 0.0f});
    target->gameObject()->SetActive(false);
    auto* button = engine::GameObject::Create("Next");
    // The button sits under the source panel because the trigger looks there for the panel to
    // hide; the test never assigns trigger->panel itself.
    button->transform()->SetParent(source->transform(), false);
    auto* trigger = button->AddComponent<PanelEvent>();
    trigger->eventType = PanelEvent::Type::MoveToPanel;
    trigger->targetPanel = target;
    // Makes the trigger act on touch begin instead of waiting for touch end.
    trigger->onDown = true;
    Frames(1);
    // Stops the test here if the parent panel was not found, as everything below depends on the
    // source being hidden.
    ASSERT_EQ(trigger->panel.get(), source);
    trigger->OnTouchBegin();
    EXPECT_TRUE(source->transitioning);
    EXPECT_TRUE(target->transitioning);
    Frames(1);  // held: it acts again each frame, but the panels are moving
    EXPECT_TRUE(Logged("MoveToPanelNext source Panel is still transitioning! Wait!"));
    // Released before settling, so the trigger does not act again once both panels stand still.
    trigger->OnTouchEnd();
    Settle();
    EXPECT_FALSE(source->gameObject()->activeSelf());
    EXPECT_TRUE(target->gameObject()->activeSelf());
}

TEST_F(SlidePanelTest, AMessageEventCallsByNameOrRaisesTheHubsNamedEvent) {
    auto* receiverObject = engine::GameObject::Create("Receiver");
    auto* receiver = receiverObject->AddComponent<MessageReceiver>();
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<PanelEvent>();
    trigger->eventType = PanelEvent::Type::SendMessage;
    // With a target object set, the message is the name of a method to call on it, and
    // messageString is passed along when there is one, as "Say" shows.
    trigger->messageTarget = receiverObject;
    trigger->message = "Ping";
    Frames(1);
    trigger->OnTouchEnd();
    trigger->message = "Say";
    trigger->messageString = "hello";
    trigger->OnTouchEnd();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping", "Say hello"}));

    std::vector<std::string> named;
    // The callback holds a reference to the local vector, and the event list is static. It
    // therefore has to be unsubscribed, with the same owner and number, before the test returns,
    // or a later event would write to a dead vector.
    MessageManagerScript::NamedEventList.Subscribe(
        this, 1, [&named](const std::string& e, const std::string& m) { named.push_back(e + ":" + m); });
    // Without a target the same two strings go out through the hub instead, message as the event's
    // name and messageString as its value.
    trigger->messageTarget = nullptr;
    trigger->message = "OpenStore";
    trigger->messageString = "packs";
    trigger->OnTouchEnd();
    MessageManagerScript::NamedEventList.Unsubscribe(this, 1);
    EXPECT_EQ(named, std::vector<std::string>{"OpenStore:packs"});
}

TEST_F(SlidePanelTest, TheManagerHidesItsPanelsAndShowsTheStartupOne) {
    auto* a = MakePanel("A", {});
    auto* b = MakePanel("B", {});
    auto* managerObject = engine::GameObject::Create("Manager");
    // Kept inactive while it is wired, so that its activation work runs with the panel list and
    // the startup panel already filled in.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<PanelManager>();
    manager->panels = {a, b};
    manager->startupPanel = b;
    managerObject->SetActive(true);
    // Both panels are hidden within the SetActive call; the startup panel is shown only in the
    // following frame, which is why the two states are checked separately.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(b->transitioning);
}

class PageDotsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* palette = engine::GameObject::Create("Palette")->AddComponent<ColorManager>();
        // The two palette colours and the dot's own picture differ in the green channel (0.9, 0.8
        // and 1.0), so that one number tells what was last done to a dot.
        palette->White_Color = {0.9f, 0.9f, 0.9f, 1.0f};
        palette->Green_Color = {0.0f, 0.8f, 0.0f, 1.0f};
        auto* dot = engine::GameObject::Create("Dot", engine::TypeInfo::Of<engine::RectTransform>());
        dot->AddComponent<engine::Image>();
        // The template is inactive, so the copies made from it have to be switched on by the
        // controller.
        dot->SetActive(false);
        pips = engine::GameObject::Create("Pips", engine::TypeInfo::Of<engine::RectTransform>())
                   ->AddComponent<PipController>();
        pips->m_pip = dot;
    }
    // Reads 0.8 for the selected dot, 0.9 for one that was deselected and 1.0 for one never
    // recoloured. It dereferences the optional m_pips, so call it only after SetUpPips.
    std::vector<float> Greens() {
        std::vector<float> out;
        for (const auto& dot : *pips->m_pips) out.push_back(dot->GetComponent<engine::Image>()->color.g);
        return out;
    }
    PipController* pips = nullptr;
};

TEST_F(PageDotsTest, TheSelectedDotIsGreenAndAnyIndexIsClamped) {
    pips->SetUpPips(3);
    ASSERT_EQ(pips->PipCount(), 3);
    EXPECT_EQ(pips->transform()->childCount(), 3);
    EXPECT_TRUE((*pips->m_pips)[2]->activeSelf());
    EXPECT_EQ(Greens()[0], 0.8f);
    // Three dots allow indices 0 to 2, so 7 becomes 2. Dot 0 was selected by the set-up and turns
    // white, dot 1 was never selected, and dot 2 turns green.
    pips->SetCurrentIndex(7);
    EXPECT_EQ(pips->m_index, 2);
    EXPECT_EQ(Greens(), (std::vector<float>{0.9f, 1.0f, 0.8f}))
        << "the untouched dot keeps its picture's colour";
    pips->SetCurrentIndex(-4);
    EXPECT_EQ(pips->m_index, 0);
    EXPECT_EQ(Greens(), (std::vector<float>{0.8f, 1.0f, 0.9f}));

    // Setting up again replaces the dots instead of adding to them: 2 children, not 5. The frame
    // gives the old ones time to be destroyed before they are counted.
    pips->SetUpPips(2);
    Frames(1);
    EXPECT_EQ(pips->PipCount(), 2);
    EXPECT_EQ(pips->transform()->childCount(), 2) << "the old dots are gone";
    // Disabling the controller drops its dots and empties the optional, which PipCount reports as
    // 0.
    pips->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(pips->PipCount(), 0);
    EXPECT_FALSE(pips->m_pips.has_value());
    EXPECT_EQ(pips->transform()->childCount(), 0);
}

TEST_F(PageDotsTest, NoDotsSelectNothing) {
    pips->SetCurrentIndex(1);  // before any set-up
    EXPECT_EQ(pips->m_index, 0);
    pips->SetUpPips(0);
    EXPECT_EQ(pips->PipCount(), 0);
    // With no dots the last valid index would be -1; the index must stay at 0 instead.
    pips->SetCurrentIndex(3);
    EXPECT_EQ(pips->m_index, 0);
}

class InformationPanelTest : public testsupport::EngineTest {};

TEST_F(InformationPanelTest, ControlsAreFoundByExactNameOrByIndex) {
    auto* panel = engine::GameObject::Create("Info")->AddComponent<InformationPanel>();
    for (const char* name : {"Title", "Power", "Icon"}) {
        auto* control = engine::GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        if (std::string(name) == "Icon")
            control->AddComponent<engine::Image>();
        else
            control->AddComponent<engine::Text>();
        // Inactive controls make it visible whether SetText or SetVisibility switched one on.
        control->SetActive(false);
        panel->graphics.emplace_back(control);
    }
    panel->SetText("title", "lower case");
    EXPECT_EQ(panel->GetControl<engine::Text>("Title")->text(), "") << "names compare exactly";
    panel->SetText("Title", "Mk II");
    EXPECT_EQ(panel->GetControl<engine::Text>("Title")->text(), "Mk II");
    EXPECT_TRUE(panel->graphics[0]->activeSelf()) << "a filled text is made visible";
    // A given index takes precedence over the name: index 1 is "Power", although no control is
    // called "ignored".
    panel->SetText("ignored", "42", 1);
    EXPECT_EQ(panel->GetControl<engine::Text>("", 1)->text(), "42");
    EXPECT_EQ(panel->GetControl<engine::Text>("Icon"), nullptr) << "not a text";
    // "Icon" exists but carries no Text, so the call changes nothing and must not activate it
    // either.
    panel->SetText("Icon", "x");
    EXPECT_FALSE(panel->graphics[2]->activeSelf());
    EXPECT_EQ(panel->GetControl<engine::Text>("", 9), nullptr);
    EXPECT_TRUE(Logged("no control at index 9"));

    engine::Sprite sprite;
    panel->SetImage("Icon", &sprite);
    EXPECT_EQ(panel->GetControl<engine::Image>("", 2)->sprite.get(), &sprite);
    panel->SetVisibility("Power", true);
    EXPECT_TRUE(panel->graphics[1]->activeSelf());
    panel->Setvisibity(false);
    EXPECT_FALSE(panel->visibity());
}

TEST_F(InformationPanelTest, ParallaxLayersFollowTheScrollContentByTheirFactors) {
    auto* content = engine::GameObject::Create("Content", engine::TypeInfo::Of<engine::RectTransform>());
    auto* scroll = engine::GameObject::Create("Scroll", engine::TypeInfo::Of<engine::RectTransform>())
                       ->AddComponent<engine::ScrollRect>();
    scroll->content = dynamic_cast<engine::RectTransform*>(content->transform());
    auto* parallax = scroll->gameObject()->AddComponent<ParallaxEffect>();
    parallax->scroll = scroll;
    for (int i = 0; i < 2; ++i)
        parallax->m_parallaxLayers.emplace_back(
            engine::GameObject::Create("Layer", engine::TypeInfo::Of<engine::RectTransform>()));
    // Factors are matched to layers by position, one per layer, and each scales both axes.
    parallax->m_parallaxLayersMotionOffset = {0.5f, -2.0f};
    scroll->content->SetAnchoredPosition({-100.0f, 40.0f});
    // Called directly, as a scroll would do through its change event.
    parallax->OnScrollRectsValueChangeEvent();
    auto at = [&](int i) {
        return dynamic_cast<engine::RectTransform*>(
                   parallax->m_parallaxLayers[static_cast<std::size_t>(i)]->transform())
            ->anchoredPosition();
    };
    // Content at (-100, 40) times 0.5 gives (-50, 20); times -2 it gives (200, -80), so a negative
    // factor moves a layer against the content.
    EXPECT_EQ(at(0), engine::Vector2(-50.0f, 20.0f));
    EXPECT_EQ(at(1), engine::Vector2(200.0f, -80.0f));
}

}  // namespace
