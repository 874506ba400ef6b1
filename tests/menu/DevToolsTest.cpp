#include <gtest/gtest.h>

#include "menu/FPSCounter.h"
#include "menu/LocalizeByPlatform.h"
#include "menu/TransitionHandler.h"
#include "support/EngineTest.h"

namespace {

class DevToolsTest : public testsupport::EngineTest {};

TEST_F(DevToolsTest, FrameRateReadingsTakeTheirBandsColour) {
    const engine::Color green(0, 1, 0, 1), red(1, 0, 0, 1);
    EXPECT_EQ(FPSCounter::ColorFor(30), green);
    EXPECT_EQ(FPSCounter::ColorFor(29), red);
    EXPECT_EQ(FPSCounter::ColorFor(11), red);
    EXPECT_NE(FPSCounter::ColorFor(10), red) << "the lowest band is yellow";
    EXPECT_EQ(FPSCounter::ColorFor(10), FPSCounter::ColorFor(0));

    auto* go = engine::GameObject::Create("FPS");
    auto* label = go->AddComponent<engine::Text>();
    auto* counter = go->AddComponent<FPSCounter>();
    counter->m_TextBox = label;
    Frames(40, 1.0 / 30.0);
    EXPECT_EQ(counter->FramesPerSec, 30);
    EXPECT_EQ(label->text(), "30 fps");
    EXPECT_EQ(label->color, green);
    Frames(20, 1.0 / 10.0);
    EXPECT_EQ(counter->FramesPerSec, 10);
    EXPECT_EQ(label->color, FPSCounter::ColorFor(10));
}

}  // namespace

namespace {

class TransitionTest : public testsupport::EngineTest {
protected:
    engine::GameObject* Animated(const char* name, float duration) {
        auto* go = engine::GameObject::Create(name);
        auto* a = go->AddComponent<engine::TweenAnimation>();
        a->id = "jiggle";
        a->animationType = engine::TweenAnimation::AnimationType::Move;
        a->endValueV3 = engine::Vector3(10, 0, 0);
        a->duration = duration;
        a->autoPlay = false;
        return go;
    }
};

TEST_F(TransitionTest, TheLongestEntryOfAGroupStartsTheNextGroup) {
    auto* handler = engine::GameObject::Create("Seq")->AddComponent<TransitionHandler>();
    Transition shortOne, longOne, next;
    shortOne.m_animationRef = Animated("Short", 1.0f);
    longOne.m_animationRef = Animated("Long", 3.0f);
    next.m_animationRef = Animated("Next", 1.0f);
    next.m_index = 1;
    for (auto* t : {&shortOne, &longOne, &next}) t->m_id = "jiggle";
    handler->m_allTransitions = {next, shortOne, longOne};
    int ended = 0;
    handler->m_animOverEvent.Subscribe(this, 1, [&] { ++ended; });
    Frames(1);
    EXPECT_EQ(handler->m_maxPlayingIndex, 1);
    EXPECT_EQ(handler->m_allTransitions.back().m_index, 1) << "sorted by group";
    handler->Play();
    EXPECT_TRUE(handler->m_allTransitions[1].m_isCriticalAnim);
    EXPECT_FALSE(handler->m_allTransitions[0].m_isCriticalAnim);
    Frames(90, 1.0 / 60.0);  // 1.5 s: the short entry is done
    EXPECT_EQ(handler->m_currentPlayingIndex, 0);
    Frames(100, 1.0 / 60.0);  // past 3 s
    EXPECT_EQ(handler->m_currentPlayingIndex, 1);
    Frames(70, 1.0 / 60.0);
    EXPECT_EQ(ended, 1);
    handler->m_animOverEvent.Unsubscribe(this, 1);
}

}  // namespace

namespace {

class LocalizeTest : public testsupport::EngineTest {};

TEST_F(LocalizeTest, ALabelTakesItsDefaultKeysTextWhenCreated) {
    WriteContent("scenes/L.json", R"({"objects":[
        {"name":"Label","components":[{"type":"Text","text":"template"},{"type":"LocalizeByPlatform","m_KeyDefault":"key_ok","m_KeyTVOS":"key_tv"}]},
        {"name":"Bare","components":[{"type":"LocalizeByPlatform","m_KeyDefault":"key_ok"}]}]})");
    engine::SceneManager::LoadScene("L");
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Label")->GetComponent<engine::Text>()->text(), "key_ok")
        << "an untranslated key reads as itself";
    EXPECT_NE(engine::GameObject::Find("Bare"), nullptr);
}

}  // namespace
