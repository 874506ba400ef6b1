/*
 * Tests three separate pieces on one fixture: the level-up panel, the creator that stacks a turret
 * on lines, and the ship's movement. The panel's sequence runs over frames and ends by firing the
 * static LevelUpEvent, which is shared by all panels and so is cleared around each test. The
 * turret creator is checked by the object tree it builds from two templates. The ship is stepped
 * by direct calls, each using the length of the last frame.
 */
#include <string>

#include "AnimationScene.h"
#include "BasePartFixture.h"
#include "engine/ui/RectTransform.h"
#include "pvp_screens/LevelUpUIAnimation.h"
#include "pvp_screens/PlayerBaseShipAnimation.h"
#include "pvp_screens/PlayerBaseUITurretCreator.h"

using basetest::AnimationScene;

namespace {

class LevelUpTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        // The event is static, so one set by an earlier test would otherwise still be there.
        LevelUpUIAnimation::LevelUpEvent = nullptr;
        auto text = [](const std::string& name) {
            return engine::GameObject::Create(name)->AddComponent<engine::Text>();
        };
        panel.currentlevelTxt = text("Current");
        panel.nextlevelTxt = text("Next");
        panel.levelUpupgradeTxt = text("Message");
        panel.levelUpButtonText = text("ButtonText");
        panel.ButtonContainer = engine::GameObject::Create("Buttons");
        panel.arrowObj = engine::GameObject::Create("Arrow");
        panel.skipContainer = engine::GameObject::Create("Skip");
        panel.levelUpButton = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        // The current-level animation sits on the next-level one's object, so playing one plays both.
        auto* levels = engine::GameObject::Create("Levels");
        // The two animations differ in length, 0.3 s and 0.5 s, and the sequence goes on to the
        // glow after the longer one.
        panel.nextlevelAnimation = AnimationScene::Tween(levels, "next", 0.3f);
        panel.currentlevelAnimation = AnimationScene::Tween(levels, "current", 0.5f);
        auto* glow = engine::GameObject::Create("Glow");
        // Disabled at first, so the test can see the glow stage switch it on.
        glow->AddComponent<engine::Image>()->SetEnabled(false);
        panel.glowAnimation = AnimationScene::Tween(glow, "glow", 0.2f);
    }
    void TearDown() override {
        // The tests' events capture their local counters by reference and must not outlive them.
        LevelUpUIAnimation::LevelUpEvent = nullptr;
        BasePartTest::TearDown();
    }
    LevelUpUIAnimation panel;
};

TEST_F(LevelUpTest, TheLevelUpEventFiresOncePerSetting) {
    // With no event set the call does nothing.
    LevelUpUIAnimation::LevelUpEventCallBack();
    int fired = 0;
    LevelUpUIAnimation::LevelUpEvent = [&fired] { ++fired; };
    LevelUpUIAnimation::LevelUpEventCallBack();
    LevelUpUIAnimation::LevelUpEventCallBack();
    EXPECT_EQ(fired, 1);
    // An event may set the next one while it runs.
    LevelUpUIAnimation::LevelUpEvent = [&fired] {
        // The event has to be taken out of the static before it runs. If it were cleared
        // afterwards, the one set here would be lost. The counter goes from 1 to 2 with the first
        // call and, by the inner event's 10, to 12 with the second.
        ++fired;
        LevelUpUIAnimation::LevelUpEvent = [&fired] { fired += 10; };
    };
    LevelUpUIAnimation::LevelUpEventCallBack();
    LevelUpUIAnimation::LevelUpEventCallBack();
    EXPECT_EQ(fired, 12);
}

TEST_F(LevelUpTest, TheSequenceRunsThroughBothLevelsTheGlowAndThePunchToTheEvent) {
    panel.SetLevelUpDetails(2, 3);
    EXPECT_EQ(panel.currentlevelTxt->text(), "key_level 2");
    EXPECT_EQ(panel.nextlevelTxt->text(), "key_level 3");
    // A straight line from 0 to 1, set before the sequence starts and uses it.
    panel.punchdelaycurve =
        engine::AnimationCurve({engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)});
    int fired = 0;
    LevelUpUIAnimation::LevelUpEvent = [&fired] { ++fired; };
    panel.LevelUpAnimation();
    EXPECT_FALSE(panel.ButtonContainer->activeSelf());
    Frames(36);  // the current-level animation's 0.5 s
    EXPECT_TRUE(panel.glowAnimation->GetComponent<engine::Image>()->enabled());
    // The punch is already under way when the glow shows, but the event waits for its end.
    ASSERT_TRUE(panel.punchscaleTween);
    EXPECT_EQ(fired, 0);
    Frames(84);  // the 1.35 s punch
    EXPECT_EQ(fired, 1);
    const auto* next = panel.nextlevelAnimation->transform();
    // The punch leaves the next-level object enlarged at 1.2. Setting new details has to bring it
    // back to 1, or the next showing would begin at the wrong size.
    EXPECT_NEAR(next->localScale().x, 1.2f, 1e-4f);

    // The next showing starts from the rewound panel.
    panel.SetLevelUpDetails(3, 4);
    EXPECT_TRUE(panel.ButtonContainer->activeSelf());
    EXPECT_NEAR(next->localScale().x, 1.0f, 1e-4f);
    // New details alone start no sequence, and the event was used up by the first one, so the
    // counter stays at 1.
    Frames(200);
    EXPECT_EQ(fired, 1);
}

// At the maximum there is no step to show: the level goes into the next-level text, which moves to
// the middle position, while the current text is emptied and the arrow hidden.
TEST_F(LevelUpTest, MaxedDetailsAndButtonDetails) {
    panel.middleposition = engine::Vector3(5, 6, 0);
    panel.SetLevelMaxedDetails(4);
    EXPECT_EQ(panel.currentlevelTxt->text(), "");
    EXPECT_EQ(panel.nextlevelTxt->text(), "key_level 4");
    EXPECT_FALSE(panel.arrowObj->activeSelf());
    EXPECT_EQ(panel.nextlevelTxt->transform()->localPosition(), engine::Vector3(5, 6, 0));
    panel.LevelUpButtonDetails(false, "up", false);
    EXPECT_FALSE(panel.skipContainer->activeSelf());
    EXPECT_EQ(panel.levelUpButtonText->text(), "up");
    EXPECT_FALSE(panel.levelUpButton->interactable());
}

TEST_F(LevelUpTest, TheTurretCreatorStacksLinesAndPutsTheTurretOnTheLast) {
    // The canvas is not handed to the creator, yet the container is looked up beneath it, so the
    // creator has to find it by itself.
    auto* canvas = engine::GameObject::Create("Canvas", engine::TypeInfo::Of<engine::RectTransform>());
    auto* line = engine::GameObject::Create("LineTemplate", engine::TypeInfo::Of<engine::RectTransform>());
    line->AddComponent<engine::Image>();
    AnimationScene::Tween(line, "", 0.1f);
    auto* head = engine::GameObject::Create("TurretTemplate", engine::TypeInfo::Of<engine::RectTransform>());
    auto* headRect = dynamic_cast<engine::RectTransform*>(head->transform());
    // With both anchors at one point, the size delta is the head's actual size, 40 by 30.
    headRect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    headRect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    headRect->SetSizeDelta(engine::Vector2(40, 30));
    AnimationScene::Tween(head, "", 0.1f);
    // The head's two children carry the components that the finished turret must refer to as its
    // image and its count.
    engine::GameObject::Create("Image")->transform()->SetParent(head->transform(), false);
    head->transform()->Find("Image")->gameObject()->AddComponent<engine::Image>();
    engine::GameObject::Create("Text")->transform()->SetParent(head->transform(), false);
    head->transform()->Find("Text")->gameObject()->AddComponent<engine::Text>();

    auto* creator = engine::GameObject::Create("Creator")->AddComponent<PlayerBaseUITurretCreator>();
    creator->Line_templete = line;
    creator->turret_templete = head;
    creator->turret_index = "7";
    creator->height = 95.0f;  // 95 / 30 rounds to 3 lines
    creator->turretContainerScale = engine::Vector3(0.5f, 0.5f, 1.0f);
    creator->CreateTurret();

    // The container's name ends in the creator's turret_index.
    auto* container = canvas->transform()->Find("TurretContainer7");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->localScale(), engine::Vector3(0.5f, 0.5f, 1.0f));
    auto* turret = creator->turretComponent.get();
    ASSERT_NE(turret, nullptr);
    ASSERT_EQ(turret->lineAnimations.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        auto* l = container->Find("Line_" + std::to_string(k));
        ASSERT_NE(l, nullptr);
        // Names count from 1 but heights from 0: Line_1 stands at 0, Line_2 at 30, Line_3 at 60.
        EXPECT_EQ(l->localPosition(), engine::Vector3(0, 30.0f * (k - 1), 0));
        EXPECT_EQ(dynamic_cast<engine::RectTransform*>(l)->sizeDelta(), engine::Vector2(2, 20));
    }
    auto* top = container->Find("Line_3/Turret_Container");
    ASSERT_NE(top, nullptr);
    // The head is a child of the last line, so its place is relative to that line: the line's
    // height of 20 plus half the head's 30.
    EXPECT_EQ(top->localPosition(), engine::Vector3(0, 20 + 15, 0));
    // Three lines and the turret head, the parts that are scaled together below.
    EXPECT_EQ(creator->lineTurretTrans.size(), 4u);
    EXPECT_NE(turret->turretImage.get(), nullptr);
    EXPECT_NE(turret->turretCount.get(), nullptr);
    EXPECT_EQ(turret->turretAnimation->gameObject(), top->gameObject());

    creator->ScaleToZero();
    EXPECT_EQ(top->localScale(), engine::Vector3::zero());
    EXPECT_EQ(container->Find("Line_2")->localScale(), engine::Vector3::zero());
    creator->ScaleToOne();
    EXPECT_EQ(top->localScale(), engine::Vector3::one());
}

// One step covers 120 * 0.05 = 6. The second entry step stops at the end point's 10 instead of
// going on to 12, and the exit step goes back by 6 to 4.
TEST_F(LevelUpTest, AShipStepCoversAtMostSpeedTimesTheFrame) {
    PlayerBaseShipAnimation ship;
    ship.shipTransform = engine::GameObject::Create("Ship")->transform();
    ship.startPoint = engine::GameObject::Create("Start")->transform();
    ship.endPoint = engine::GameObject::Create("End")->transform();
    ship.endPoint->SetPosition(engine::Vector3(10, 0, 0));
    ship.speed = 120.0f;
    // Runs one frame only to set the frame time; no frame passes between the three steps, so they
    // share it.
    Frames(1, 0.05);
    ship.ShipEntry();
    EXPECT_NEAR(ship.shipTransform->position().x, 6.0f, 1e-4f);
    ship.ShipEntry();
    EXPECT_NEAR(ship.shipTransform->position().x, 10.0f, 1e-4f);
    ship.ShipExit();
    EXPECT_NEAR(ship.shipTransform->position().x, 4.0f, 1e-4f);
}

}  // namespace
