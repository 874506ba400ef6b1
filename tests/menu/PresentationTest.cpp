/*
 * Runs menu animations frame by frame at chosen frame times and reads their values in between, so
 * the expected numbers follow from speed, duration and frames run. The first fixture covers the
 * scroll roll, the fading message, switching child graphics and stored tween calls. The next
 * covers a handler that plays transitions group by group. The last covers force touch, where a
 * pressure event feeds a fill that charges and drains; its flag m_canForceTouch is static, so the
 * value carries over from one handler to the next.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "menu/animation/FadeChildObjects.h"
#include "menu/animation/FadeingOut.h"
#include "menu/animation/TransitionHandler.h"
#include "menu/animation/TweenContainer.h"
#include "menu/animation/VerticalHorizontalTransition.h"
#include "menu/input/FourceTouchAnimation.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"

namespace {

class FadeTest : public testsupport::EngineTest {};

TEST_F(FadeTest, AScrollBarAtZeroStartsOverAtOneAndDraggingPausesTheRoll) {
    auto* go = engine::GameObject::Create("Roll");
    auto* bar = go->AddComponent<engine::Scrollbar>();
    auto* roll = go->AddComponent<VerticalHorizontalTransition>();
    roll->m_scrollBar = bar;
    roll->m_speed = 0.25f;
    // Each frame takes off the speed: 0.5, then 0.25, then 0, which wraps to 1 within the same
    // frame. The second frame lasts 0.5 s and still takes off 0.25.
    bar->SetValue(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f) << "per frame, whatever the frame time";
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f) << "reaching 0 starts over";
    engine::PointerEventData drag;
    roll->OnBeginDrag(drag);
    Frames(3);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    roll->OnEndDrag(drag);
    roll->ResetScrollBarValue();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    roll->m_speed = 0.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f) << "reset to 0 jumps to 1 on the next frame";
}

TEST_F(FadeTest, APriorityMessageBlinksWaitsThenFadesOverASecondAndHides) {
    auto* root = engine::GameObject::Create("Msg");
    auto* bg = root->AddComponent<engine::Image>();
    auto* labelGo = engine::GameObject::Create("Label");
    labelGo->transform()->SetParent(root->transform());
    auto* label = labelGo->AddComponent<engine::Text>();
    auto* fade = root->AddComponent<FadeingOut>();
    fade->m_imgbg = bg;
    fade->m_msgTxt = label;
    EXPECT_FALSE(root->activeSelf()) << "hidden when created";
    EXPECT_EQ(fade->m_priorityofMsg, -1.0f);
    fade->ShowMessage("ignored while hidden", 2);
    EXPECT_EQ(fade->m_priorityofMsg, -1.0f);

    root->SetActive(true);
    Frames(1);
    fade->ShowMessage("Target destroyed", 2);
    const engine::Color low = bg->color;
    Frames(6, 0.05);  // 0.3 s: blinking
    EXPECT_LT(bg->color.a, low.a);
    EXPECT_FALSE(fade->StartFadeOut);
    Frames(10, 0.05);  // 0.5 s later, a higher priority restarts the wait with its text
    fade->ShowMessage("Base under attack", 4);
    EXPECT_NE(bg->color, low) << "a high priority takes the other background";
    // The wait is about 1 s from the latest message: not over after 18 frames, over after 22 (1.1
    // s). Had the second message not restarted it, the fade would have begun after some 4 frames,
    // as 0.8 s were already gone.
    Frames(18, 0.05);  // 0.9 s
    EXPECT_FALSE(fade->StartFadeOut);
    Frames(4, 0.05);
    EXPECT_TRUE(fade->StartFadeOut);
    EXPECT_EQ(label->text(), "Base under attack");
    const float started = fade->fadeFactor;
    Frames(10, 0.05);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_NEAR(label->color.a, started - 0.5f, 1e-4f) << "the fade takes one second";
    EXPECT_NEAR(bg->color.a, label->color.a, 1e-4f);
    // The frames left until 0, rounded to the nearest whole: a start of 0.95 leaves 0.45, which is
    // 9 frames of 0.05. The object must then hide and go back to priority -1, which stands for no
    // message.
    Frames(static_cast<int>((started - 0.5f) / 0.05f + 0.5f), 0.05);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(fade->m_priorityofMsg, -1.0f);
    EXPECT_EQ(engine::Tweens::TotalPlayingTweens(), 0) << "no blink left running";
}

// Root holds Img and Group, and Group holds Text. The walk raises the event for each object that
// has children, so Root and Group make two and the leaves add none. A listener that should act
// once per fade has to allow for this.
TEST_F(FadeTest, ChildrenAreSwitchedDepthFirstAndEachLevelAnnouncesItsEnd) {
    auto* root = engine::GameObject::Create("Root");
    auto add = [](engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    };
    auto* img = add(root, "Img")->AddComponent<engine::Image>();
    auto* group = add(root, "Group");
    auto* both = group->AddComponent<engine::Image>();
    auto* text = add(group, "Text")->AddComponent<engine::Text>();
    auto* fader = root->AddComponent<FadeChildObjects>();
    int outs = 0, ins = 0;
    fader->OnCompleteFadeOutEvent.AddListener([&] { ++outs; });
    fader->OnCompleteFadeinEvent.AddListener([&] { ++ins; });
    fader->FadeOut(root);
    EXPECT_FALSE(img->enabled());
    EXPECT_FALSE(both->enabled());
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(outs, 2) << "once for the root and once for the child with children";
    fader->FadeIn(root);
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(ins, 2);
}

TEST_F(FadeTest, AStoredTweenCallRunsWithItsTableAndCopiesKeepTheirOwn) {
    auto* go = engine::GameObject::Create("Panel");
    engine::GameObject* seen = nullptr;
    float time = 0;
    auto fn = [&](engine::GameObject* target, const engine::ArgTween::Args& args) {
        seen = target;
        time = std::get<float>(args.at("time"));
    };
    TweenContainer stored(fn, go, {"time", 0.4f, "islocal", true});
    TweenContainer copy(stored);
    // Changes the copy's table alone; the run of the original must still see 0.4. The value has to
    // stay a float, because the callback reads it as one and std::get throws on another type.
    copy.args["time"] = 2.0f;
    stored.Run();
    EXPECT_EQ(seen, go);
    EXPECT_FLOAT_EQ(time, 0.4f);
    copy.Run();
    EXPECT_FLOAT_EQ(time, 2.0f);

    TweenContainer moves(
        static_cast<void (*)(engine::GameObject*, const engine::ArgTween::Args&)>(&engine::ArgTween::MoveTo),
        go, {"position", engine::Vector3(10, 0, 0), "time", 1.0f, "easetype", "linear"});
    moves.Run();
    Frames(30, 1.0 / 60.0);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 0.5f);
    engine::Object::DestroyImmediate(go);
    seen = nullptr;
    stored.Run();
    EXPECT_EQ(seen, nullptr) << "a destroyed target is not handed on";
}

class TransitionLoopTest : public testsupport::EngineTest {
protected:
    // The handler should be what starts the tween, so autoPlay is off. The same id is set on the
    // tween and the transition, and m_index is the group: equal numbers play together, higher ones
    // later.
    Transition Entry(const char* name, float duration, int group) {
        auto* go = engine::GameObject::Create(name);
        auto* a = go->AddComponent<engine::TweenAnimation>();
        a->id = "jiggle";
        a->animationType = engine::TweenAnimation::AnimationType::Move;
        a->endValueV3 = engine::Vector3(10, 0, 0);
        a->duration = duration;
        a->autoPlay = false;
        Transition t;
        t.m_animationRef = go;
        t.m_id = "jiggle";
        t.m_index = group;
        return t;
    }
};

// Group 0 lasts 1 s and group 1 lasts 0.5 s, so 70 frames (1.17 s) end in group 1 and 110 (1.83 s)
// in the second round. First and Second are equally long, and the tie goes to the entry listed
// first.
TEST_F(TransitionLoopTest, OfEqualEntriesTheFirstIsCriticalAndALoopStartsOverWithOtherListenersCalled) {
    auto* handler = engine::GameObject::Create("Seq")->AddComponent<TransitionHandler>();
    handler->m_allTransitions = {Entry("First", 1.0f, 0), Entry("Second", 1.0f, 0), Entry("Next", 0.5f, 1)};
    int ended = 0;
    handler->m_animOverEvent.Subscribe(this, 1, [&] { ++ended; });
    Frames(1);
    handler->SetToLoop();
    handler->Play();
    EXPECT_TRUE(handler->m_allTransitions[0].m_isCriticalAnim);
    EXPECT_FALSE(handler->m_allTransitions[1].m_isCriticalAnim);
    Frames(70, 1.0 / 60.0);
    EXPECT_EQ(handler->m_currentPlayingIndex, 1);
    Frames(40, 1.0 / 60.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(handler->m_currentPlayingIndex, 0) << "looped back to the first group";
    Frames(70, 1.0 / 60.0);
    EXPECT_EQ(handler->m_currentPlayingIndex, 1) << "and it plays again";
    // The loop is taken off during group 1 of the second round. That round still ends with its
    // event, and the index stops at 2, one past the last group.
    handler->RemoveLoop();
    Frames(40, 1.0 / 60.0);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(handler->m_currentPlayingIndex, 2) << "without the loop the sequence stays ended";
    handler->m_animOverEvent.Unsubscribe(this, 1);
}

TEST_F(TransitionLoopTest, GroupsWithNothingToAnimateEndAtOnceEvenWhenLooped) {
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<TransitionHandler>();
    int ended = 0;
    empty->m_animOverEvent.Subscribe(this, 1, [&] { ++ended; });
    Frames(1);
    empty->SetToLoop();
    empty->Play();
    // Checked before another frame runs: the end comes inside Play itself, so restarting at once
    // would go round without end.
    EXPECT_EQ(ended, 1) << "ended within the play, and the loop does not restart a sequence of no time";
    empty->m_animOverEvent.Unsubscribe(this, 1);

    // Groups 0 and 2: the missing group 1 is passed over.
    auto* gapped = engine::GameObject::Create("Gapped")->AddComponent<TransitionHandler>();
    gapped->m_allTransitions = {Entry("A", 0.5f, 0), Entry("C", 0.5f, 2)};
    int gappedEnded = 0;
    gapped->m_animOverEvent.Subscribe(this, 2, [&] { ++gappedEnded; });
    Frames(1);
    gapped->Play();
    // 40 frames are 0.67 s: A's 0.5 s are over and C is playing, with no time spent on group 1. At
    // 80 frames, 1.33 s, both are done.
    Frames(40, 1.0 / 60.0);
    EXPECT_EQ(gapped->m_currentPlayingIndex, 2);
    EXPECT_EQ(gappedEnded, 0);
    Frames(40, 1.0 / 60.0);
    EXPECT_EQ(gappedEnded, 1);
    gapped->m_animOverEvent.Unsubscribe(this, 2);
}

class ForceTouchTest : public pluginstest::PluginsTest {
protected:
    struct Orbit {
        std::vector<float> readings;
        void OnPressure(float p) { readings.push_back(p); }
    };
};

TEST_F(ForceTouchTest, ListenersAreTakenOnlyWhenTheVariableSaysTrueInAnyCase) {
    for (const auto& [value, accepted] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"false", false}, {"yes", false}, {"True", true}, {"TRUE", true}}) {
        if (value.empty())
            PluginsManager::SetGameVariables({});
        else
            PluginsManager::SetGameVariables({{"IsForceEnabled", value}});
        auto* go = engine::GameObject::Create("Fire");
        auto* handler = go->AddComponent<ForceTouchHandler>();
        Orbit orbit;
        handler->RegisterEvent(&orbit, &Orbit::OnPressure);
        handler->OnButtonDown(go);
        EXPECT_TRUE(handler->m_isHeldDown);
        handler->OnButtonUp();
        // Two readings arrive in all: 0 from the release above and 0.5 / 2 = 0.25 from the last
        // call. A pressure of 2 against a maximum of 1 is not passed on.
        handler->OnPressureTouch(2, 1);
        handler->OnPressureTouch(0.5f, 2);
        EXPECT_EQ(orbit.readings, accepted ? std::vector<float>({0.0f, 0.25f}) : std::vector<float>{})
            << value;
        Frames(1);
        EXPECT_EQ(handler->enabled(), !accepted) << "switched off on its first frame when on";
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ForceTouchTest, AChargeReleasesThePressAndADrainFromHalfStopsAfterFourAndAHalfSeconds) {
    PluginsManager::SetGameVariables({{"IsForceEnabled", "true"}});
    auto* go = engine::GameObject::Create("Fire");
    auto* handler = go->AddComponent<ForceTouchHandler>();
    auto* image = go->AddComponent<engine::Image>();
    image->SetFillAmount(0.0f);
    auto* fill = go->AddComponent<FourceTouchAnimation>();
    fill->m_forceTouchHandler = handler;
    Frames(1);
    EXPECT_EQ(fill->m_imageToAnimate.get(), image);

    fill->ReverseAnimation();
    EXPECT_TRUE(ForceTouchHandler::m_canForceTouch) << "draining while idle does nothing";
    // The release sends a reading of 0 to this event; with StartAnimation listening, that 0 turns
    // the full charge into a drain.
    handler->m_pressureTouchPerEvent.Subscribe(fill, &FourceTouchAnimation::StartAnimation);
    handler->OnButtonDown(go);
    fill->StartAnimation(0.8f);
    Frames(150, 0.01);  // 1.5 s of the 3 s charge
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    fill->PlayForwardAnimation();  // ignored while animating
    EXPECT_GT(fill->m_timer, 1.0f);
    // 2.95 s of 3 s fill 0.983, just short of the 0.99 mark, which is passed at 2.97 s.
    Frames(145, 0.01);
    EXPECT_NEAR(image->fillAmount(), 0.98f, 0.006f);
    EXPECT_TRUE(handler->m_isHeldDown);
    Frames(4, 0.01);  // passes 0.99: the press is released and the release's 0 starts the drain
    EXPECT_FALSE(handler->m_isHeldDown);
    EXPECT_FALSE(ForceTouchHandler::m_canForceTouch);
    EXPECT_NEAR(fill->m_maxTime, 10.0f, 0.01f);
    fill->StopAnimation();
    EXPECT_TRUE(ForceTouchHandler::m_canForceTouch);

    // Set by hand because ReverseAnimation does nothing while idle, as checked above. A full fill
    // drains in 10 s, so half of it is given 5 s.
    fill->m_isAnimating = true;
    image->SetFillAmount(0.5f);
    fill->ReverseAnimation();
    EXPECT_FLOAT_EQ(fill->m_maxTime, 5.0f);
    // At 4.48 s it is still draining; 4 frames more make 4.52 s, where the drain has stopped
    // before its 5 s are up and the fill is put to exactly 0.
    Frames(448, 0.01);
    EXPECT_TRUE(fill->m_isAnimating);
    EXPECT_FALSE(ForceTouchHandler::m_canForceTouch);
    Frames(4, 0.01);
    EXPECT_FALSE(fill->m_isAnimating) << "stopped after 4.5 s";
    EXPECT_TRUE(ForceTouchHandler::m_canForceTouch);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    handler->m_pressureTouchPerEvent.Unsubscribe(fill, &FourceTouchAnimation::StartAnimation);
    // Put to false first, so the true read afterwards must come from the handler's destruction.
    ForceTouchHandler::m_canForceTouch = false;
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(ForceTouchHandler::m_canForceTouch) << "a destroyed handler frees the orbit";
}

}  // namespace
