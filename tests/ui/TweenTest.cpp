#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/EaseManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenProbe : public Behaviour {
public:
    std::vector<std::string> calls;
    void Started() { calls.push_back("start"); }
    void Done() { calls.push_back("complete"); }
    void Rewound() { calls.push_back("rewind"); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }
};
ENGINE_COMPONENT(TweenProbe) {
    type.Method("Started", &TweenProbe::Started)
        .Method("Done", &TweenProbe::Done)
        .Method("Rewound", &TweenProbe::Rewound);
}

class TweenTest : public testsupport::EngineTest {
protected:
    void Step(int n) { Frames(n, 0.1); }
};

TEST_F(TweenTest, PopInPlaysCompletesOnceRewindsAndPlaysBackward) {
    WriteContent("scenes/build.json", R"({"scenes": ["popup"]})");
    WriteContent("scenes/popup.json", R"({"name": "popup", "objects": [
        {"name": "Probe", "components": [{"type": "TweenProbe"}]},
        {"name": "Popup", "scale": [0, 0, 0], "components": [{"type": "TweenAnimation", "id": "PopIn",
            "animationType": 5, "endValueV3": [1, 1, 1], "duration": 0.5, "easeType": 1,
            "autoPlay": false, "autoKill": false,
            "onStart": [{"target": {"ref": "/Probe", "component": "TweenProbe"}, "method": "Started"}],
            "onComplete": [{"target": {"ref": "/Probe", "component": "TweenProbe"}, "method": "Done"}],
            "onRewind": [{"target": {"ref": "/Probe", "component": "TweenProbe"}, "method": "Rewound"}]}]}
    ]})");
    SceneManager::LoadScene("popup");
    ASSERT_TRUE(log().empty()) << log().front();
    Transform* popup = GameObject::Find("Popup")->transform();
    auto* anim = popup->GetComponent<TweenAnimation>();
    auto* probe = GameObject::Find("Probe")->GetComponent<TweenProbe>();
    Step(2);
    EXPECT_EQ(popup->localScale(), Vector3(0, 0, 0));  // not autoplayed

    anim->PlayById("PopIn");
    Step(3);
    EXPECT_NEAR(popup->localScale().x, 0.6f, 1e-4);
    Step(3);
    EXPECT_EQ(popup->localScale(), Vector3(1, 1, 1));
    Step(4);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_TRUE(Tweens::IsTweening("PopIn"));

    anim->PlayBackwards();
    Step(2);
    EXPECT_NEAR(popup->localScale().x, 0.6f, 1e-4);
    Step(4);
    EXPECT_EQ(popup->localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"start", "complete", "rewind"}));

    // Restart by id goes forward again from the start, re-reading the delay.
    anim->delay = 0.2f;
    Tweens::Restart("PopIn");
    anim->RestartById("PopIn");
    Step(2);
    EXPECT_EQ(popup->localScale(), Vector3(0, 0, 0));
    Step(6);
    EXPECT_EQ(popup->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(probe->Count("complete"), 2);
    EXPECT_EQ(probe->Count("start"), 2);
}

TEST_F(TweenTest, EasesGiveTheStandardValues) {
    struct Case {
        Ease ease;
        float t;
        float expect;
    };
    const Case cases[] = {
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InExpo, 0.0f, 0.0f},
        {Ease::OutBack, 1.0f, 1.0f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseManager::Evaluate(c.ease, nullptr, c.t, 1.0f), c.expect, 1e-5)
            << static_cast<int>(c.ease) << " at " << c.t;
    // A custom curve eases by its keys over normalised time.
    AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)});
    EXPECT_NEAR(EaseManager::Evaluate(Ease::INTERNAL_Custom, &curve, 1.0f, 2.0f), 0.75f, 1e-5);
}

TEST_F(TweenTest, IndependentTweensRunWhileTimeIsStoppedAndSequencesRunInOrder) {
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B")->transform();
    TweenMove(a, {10, 0, 0}, 1.0f)->SetUpdate(true);
    TweenMove(b, {10, 0, 0}, 1.0f);
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_NEAR(a->position().x, 7.5f, 1e-3);  // out-quad at half time
    EXPECT_EQ(b->position().x, 0);
    Time::SetTimeScale(1);

    auto* c = GameObject::Create("C")->transform();
    std::vector<std::string> order;
    auto seq = Tweens::Sequence();
    seq->Append(TweenMoveX(c, 4, 0.4f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { order.push_back("moved"); })
        ->AppendInterval(0.2f)
        ->Append(TweenScale(c, 2.0f, 0.2f)->SetEase(Ease::Linear));
    seq->OnComplete([&] { order.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.8f);
    Step(2);
    EXPECT_NEAR(c->position().x, 2.0f, 1e-4);
    EXPECT_TRUE(order.empty());
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"moved"}));
    EXPECT_EQ(c->localScale().x, 1.0f);
    Step(4);
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "done"}));
    EXPECT_EQ(c->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(seq->IsActive());  // auto-killed
}

TEST_F(TweenTest, YoyoLoopsComeBackAndATweenDiesWithItsTarget) {
    auto* go = GameObject::Create("Badge");
    int steps = 0;
    auto t =
        TweenLocalMove(go->transform(), {0, 8, 0}, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    t->OnStepComplete([&] { ++steps; });
    Step(7);
    EXPECT_NEAR(go->transform()->localPosition().y, 4.8f, 1e-3);  // 0.7 s: back down from 8 for 0.2 s
    EXPECT_EQ(steps, 1);
    Object::Destroy(go);
    Step(1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ADelaySetBeforeTheFirstFrameStaggersAnAutoplayedAnimation) {
    WriteContent("Resources/Prefabs/Tile.json", R"({"object": {"name": "Tile", "scale": [0, 0, 0],
        "components": [{"type": "TweenAnimation", "id": "Intro", "animationType": 5, "endValueV3": [1, 1, 1],
                        "duration": 0.2, "easeType": 1}]}})");
    auto* tpl = Resources::Load<GameObject>("Prefabs/Tile");
    ASSERT_NE(tpl, nullptr);
    GameObject* second = Instantiate(tpl);
    auto* anim = second->GetComponent<TweenAnimation>();
    anim->delay = anim->duration * 1;  // one tile already in the grid
    Step(2);
    EXPECT_EQ(second->transform()->localScale(), Vector3(0, 0, 0));
    Step(2);
    EXPECT_EQ(second->transform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace
